# Quick start: `make run` starts the program, `make test` runs every test.
# Both install what is missing first (scripts/setup.sh).

BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: setup build run test clean

setup:
	@scripts/setup.sh

build: setup
	cmake -S . -B $(BUILD) -DPEREKHOD_WERROR=ON
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@mkdir -p out && cd out && ../$(BUILD)/cli/perekhod-cli --scr --report && echo "(files written in $$(pwd))"

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD)
