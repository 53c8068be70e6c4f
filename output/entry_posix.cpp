// The entry point on POSIX systems: the arguments are already bytes, as are the
// standard streams.

#include "output/program_entry.h"

int main(int argc, char** argv) { return perekhod::Utf8Main(argc, argv); }
