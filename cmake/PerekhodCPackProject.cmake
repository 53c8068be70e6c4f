# Read by cpack before it packs: every file in the package is dated at the
# release, not at the build.
set(ENV{SOURCE_DATE_EPOCH} ${CPACK_PEREKHOD_RELEASE_EPOCH})
