# Quick start: `make run` starts the program, `make test` runs every test.
# Both install what is missing first (scripts/setup.sh).

BUILD ?= build
SAN_BUILD ?= build-san
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60

.PHONY: setup build run test test-plain test-sanitized fuzz fuzz-ci bench install clean

setup:
	@scripts/setup.sh

build: setup
	cmake -S . -B $(BUILD) -DPEREKHOD_WERROR=ON
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/app/perekhod

# Every test: the normal build, the same suites under AddressSanitizer and
# UndefinedBehaviorSanitizer, and a short run of each fuzzer.
test: test-plain test-sanitized fuzz-ci

test-plain: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-sanitized: setup
	cmake -S . -B $(SAN_BUILD) -DPEREKHOD_WERROR=ON -DCMAKE_BUILD_TYPE=Debug \
	  -DPEREKHOD_SANITIZE=address,undefined
	cmake --build $(SAN_BUILD) -j $(JOBS)
	cd $(SAN_BUILD) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS)

fuzz: setup
	scripts/fuzz.sh $(FUZZ_SECONDS)

fuzz-ci: setup
	scripts/fuzz.sh 20

bench: setup
	scripts/bench.sh

install: build
	cmake --install $(BUILD)

clean:
	rm -rf $(BUILD) $(SAN_BUILD) build-fuzz build-bench
