# Quick start: `make run` starts the program, `make test` runs every test.
# Both install what is missing first (scripts/setup.sh).

BUILD ?= build
SAN_BUILD ?= build-san
WIN_BUILD ?= build-win
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60

.PHONY: setup build run test test-plain test-sanitized test-windows windows fuzz fuzz-ci bench install clean

setup:
	@scripts/setup.sh

build: setup
	cmake -S . -B $(BUILD) -DPEREKHOD_WERROR=ON
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/app/perekhod

# Every test: the normal build, the same suites under AddressSanitizer and
# UndefinedBehaviorSanitizer, a short run of each fuzzer, and the Windows build
# of core, output and the command line under Wine.
test: test-plain test-sanitized fuzz-ci test-windows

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

fuzz: setup
	scripts/fuzz.sh $(FUZZ_SECONDS)

fuzz-ci: setup
	scripts/fuzz.sh 20

bench: setup
	scripts/bench.sh

install: build
	cmake --install $(BUILD)

clean:
	rm -rf $(BUILD) $(SAN_BUILD) $(WIN_BUILD) build-windows perekhod-win64.zip build-fuzz build-bench
