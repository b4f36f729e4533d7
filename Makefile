# Quick start on a fresh Debian 12 machine:
#   make run    installs what is missing, builds a release build and starts the program
#   make test   installs what is missing, builds and runs every test, then
#               every file-reader fuzzer for FUZZ_TEST_SECONDS (10) seconds
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: deps program-deps build run test bench fuzz clean

deps:
	@bash scripts/install-deps.sh

program-deps:
	@bash scripts/install-deps.sh program

# The window tests run shuffled in this fixed order; GUI_TEST_SEED=n picks another.
GUI_TEST_SEED ?= 1

CONFIGURE = cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DGUI_TEST_SEED=$(GUI_TEST_SEED)

# Everything: the program, the tests and the benchmarks.
build: deps
	$(CONFIGURE)
	cmake --build $(BUILD) -j $(JOBS)

# The program keeps its settings files and saved systems in the folder it
# starts in; PROGRAM_DIR keeps them out of the checkout.
PROGRAM_DIR ?= $(HOME)/TrabolT7
# The windows are all built at start; on a heap of huge pages that takes a
# few thousand page faults fewer (about a third of the start-up time).
START_TUNABLES ?= glibc.malloc.hugetlb=1
# Only the program is built for it; the tests and benchmarks wait for
# `make test` and `make bench`.
run: program-deps
	$(CONFIGURE)
	cmake --build $(BUILD) -j $(JOBS) --target trabol
	mkdir -p "$(PROGRAM_DIR)"
	cd "$(PROGRAM_DIR)" && GLIBC_TUNABLES=$(START_TUNABLES) "$(abspath $(BUILD))/trabol"

FUZZ_TEST_SECONDS ?= 10
# Every test program runs in the C locale and in the users' (fi_FI and
# sv_SE), side by side, beside the check that no source reads or writes a
# number through the C library's locale; no tests found is a failure.
test: build
	cd $(BUILD) && ctest --output-on-failure --no-tests=error -j $(JOBS)
	bash scripts/fuzz.sh $(FUZZ_TEST_SECONDS)

# Runs every file-reader fuzzer for FUZZ_SECONDS seconds each.
FUZZ_SECONDS ?= 60
fuzz: deps
	bash scripts/fuzz.sh $(FUZZ_SECONDS)

bench: deps
	$(CONFIGURE)
	cmake --build $(BUILD) -j $(JOBS) --target trabol_bench
	./$(BUILD)/bench/trabol_bench

clean:
	rm -rf $(BUILD) build-fuzz
