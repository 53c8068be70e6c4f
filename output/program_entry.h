#pragma once
// The start of a command-line program, the same on every platform: the entry
// point of the platform layer (main, or wmain on Windows) hands the program its
// arguments as UTF-8, with standard input, output and error passing bytes
// unchanged (no line-end translation), and returns what it returns.

namespace perekhod {

int Utf8Main(int argc, char** argv);  // defined by the program

}  // namespace perekhod
