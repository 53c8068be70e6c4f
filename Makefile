# Quick start: `make run` starts the program, `make test` runs every test.
# Both install what is missing first (scripts/setup.sh).

BUILD ?= build
SAN_BUILD ?= build-san
WIN_BUILD ?= build-win
DEB_BUILD ?= build-deb
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60

.PHONY: setup build run test test-plain test-sanitized test-windows test-package windows deb \
  fuzz fuzz-ci bench install clean

setup:
	@scripts/setup.sh

build: setup
	cmake -S . -B $(BUILD) -DPEREKHOD_WERROR=ON
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/app/perekhod

# Every test: the normal build, the same suites under AddressSanitizer and
# UndefinedBehaviorSanitizer, a short run of each fuzzer, the Windows build of
# core, output and the command line under Wine, and the Debian package.
test: test-plain test-sanitized fuzz-ci test-windows test-package

test-plain: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-sanitized: setup
	cmake -S . -B $(SAN_BUILD) -DPEREKHOD_WERROR=ON -DCMAKE_BUILD_TYPE=Debug \
	  -DPEREKHOD_SANITIZE=address,undefined
	cmake --build $(SAN_BUILD) -j $(JOBS)
	cd $(SAN_BUILD) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS)

test-windows: build
	JOBS=$(JOBS) scripts/test-windows.sh $(BUILD) $(WIN_BUILD)

# The window and the command line for Windows, packed as perekhod-win64.zip (Qt
# for Windows is built from Debian's source once per machine, under
# ~/.cache/perekhod), then a smoke check: both windows, the Windows one under
# Wine, write the same scripts.
windows: build
	JOBS=$(JOBS) scripts/build-windows.sh build-windows
	scripts/smoke-windows.sh perekhod-win64.zip $(BUILD)/app/perekhod build-windows/smoke

# The Debian package, built as Debian builds its own: no build type of ours, the
# compiler and linker flags (hardening included) from dpkg-buildflags, and the
# programs stripped as Debian strips them.
deb: setup
	rm -f $(DEB_BUILD)/perekhod_*.deb
	export DEB_BUILD_MAINT_OPTIONS=hardening=+all && \
	cmake -S . -B $(DEB_BUILD) -DCMAKE_BUILD_TYPE=None -DPEREKHOD_BUILD_TESTS=OFF \
	  -DCMAKE_CXX_FLAGS="$$(dpkg-buildflags --get CPPFLAGS) $$(dpkg-buildflags --get CXXFLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$$(dpkg-buildflags --get LDFLAGS)" \
	  -DCMAKE_STRIP=$(CURDIR)/scripts/deb-strip.sh
	cmake --build $(DEB_BUILD) -j $(JOBS)
	cd $(DEB_BUILD) && cpack -G DEB

# Validates the package's metadata, runs lintian on it and, as root, installs it,
# tries it and removes it again.
test-package: deb
	scripts/check-package.sh $(DEB_BUILD)/perekhod_*.deb

fuzz: setup
	scripts/fuzz.sh $(FUZZ_SECONDS)

fuzz-ci: setup
	scripts/fuzz.sh 20

bench: setup
	scripts/bench.sh

install: build
	cmake --install $(BUILD)

clean:
	rm -rf $(BUILD) $(SAN_BUILD) $(WIN_BUILD) $(DEB_BUILD) build-windows perekhod-win64.zip \
	  build-fuzz build-bench
