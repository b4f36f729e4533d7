# Quick start on a fresh Debian 12 machine:
#   make run    installs what is missing, builds a release build and starts the program
#   make test   installs what is missing, builds and runs every test, then
#               every file-reader fuzzer for FUZZ_TEST_SECONDS (10) seconds
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: deps program-deps build run test sanitize bench fuzz clean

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

# Both test programs, the engine's and the windows', in the three locales,
# built in a folder of their own with the address and undefined-behaviour
# sanitizers: any finding in the program's code stops its run and fails it.
# What Qt and the system libraries themselves leak or do is suppressed in
# scripts/sanitize/, never the program's code.
SANITIZE_BUILD ?= build-asan
SANITIZE_FLAGS = -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer
SANITIZE_ENV = \
	ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:suppressions=$(abspath scripts/sanitize/ubsan.supp) \
	LSAN_OPTIONS=suppressions=$(abspath scripts/sanitize/lsan.supp):print_suppressions=0
sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRABOL_BENCH=OFF \
	  -DGUI_TEST_SEED=$(GUI_TEST_SEED) $(if $(shell command -v ccache),-DCMAKE_CXX_COMPILER_LAUNCHER=ccache) \
	  "-DCMAKE_CXX_FLAGS=$(SANITIZE_FLAGS)" "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g" \
	  "-DCMAKE_EXE_LINKER_FLAGS=$(SANITIZE_FLAGS)"
	cmake --build $(SANITIZE_BUILD) -j $(JOBS) --target engine_tests gui_tests
	cd $(SANITIZE_BUILD) && $(SANITIZE_ENV) ctest --output-on-failure --no-tests=error -j $(JOBS) \
	  -R '^(engine|gui)_tests_(C|fi_FI|sv_SE)$$'

# Runs every file-reader fuzzer for FUZZ_SECONDS seconds each.
FUZZ_SECONDS ?= 60
fuzz: deps
	bash scripts/fuzz.sh $(FUZZ_SECONDS)

bench: deps
	$(CONFIGURE)
	cmake --build $(BUILD) -j $(JOBS) --target trabol_bench
	./$(BUILD)/bench/trabol_bench

clean:
	rm -rf $(BUILD) build-fuzz $(SANITIZE_BUILD)
