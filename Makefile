# Thin wrapper around CMake + Ninja.  `make run` builds and starts the
# demonstration in this terminal; `make test` builds and runs every test,
# in a plain build and in an address/undefined sanitizer build, and the
# fuzz targets under libFuzzer when clang is there.
BUILD      ?= build
SANBUILD   ?= build-sanitize
FUZZBUILD  ?= build-fuzz
WEBBUILD   ?= build-web
WEBPORT    ?= 8034
CLANGXX    ?=
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_ARGS ?=

# ctest's status survives the pipe into tee.
SHELL      := bash
.SHELLFLAGS := -o pipefail -c

.PHONY: all build configure reference run yox yox-samples check test test-plain test-sanitize test-fuzz bench clean setup-run setup-test \
        web web-serve setup-web bench-web

all: build

setup-run:
	@bash tools/setup.sh run

setup-test:
	@bash tools/setup.sh test

setup-web:
	@bash tools/setup.sh web

setup-format:
	@bash tools/setup.sh format

# The test runs build with warnings as errors, so that a new warning fails
# there; the setting stays in the build directory's cache.
WERROR     := -DTAZU_WERROR=ON
test-plain check: CONFIGURE_FLAGS = $(WERROR)

# Configured on every call: cheap when nothing changed, and a package
# installed since (GoogleTest, SDL2) is found.
configure:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CONFIGURE_FLAGS) $(CMAKE_ARGS) >/dev/null

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# Writes docs/reference.md again from the headers and the library's
# catalogue (the build writes it, and reference.html, into $(BUILD)).
reference: configure
	cmake --build $(BUILD) -j $(JOBS) --target reference_pages
	cp $(BUILD)/reference.md docs/reference.md

# Formats with clang-format (.clang-format) the C and C++ lines a change
# touches: those that differ from $(BASE), by default what is not
# committed yet (BASE=main: the whole branch).  A new file counts once git
# knows it (git add -N).  The rest of the tree, with its tables aligned by
# hand, is left as it is; `make format-all` formats every file.
BASE       ?= HEAD
.PHONY: format format-all setup-format
format: setup-format
	git clang-format --force --extensions c,cpp,h $(BASE)

format-all: setup-format
	git ls-files -z '*.c' '*.cpp' '*.h' | xargs -0 clang-format -i

# Only the program: no tests, no GoogleTest needed.
run: setup-run configure
	cmake --build $(BUILD) -j $(JOBS) --target tazudemo
	./$(BUILD)/tazudemo $(ARGS)

# The screen designer, YOX, in this terminal: `make yox ARGS="--window"`,
# `make yox ARGS="examples/yox/menu.yox"` (ARGS as for run).
yox: setup-run configure
	cmake --build $(BUILD) -j $(JOBS) --target yox
	./$(BUILD)/yox $(ARGS)

# The samples in examples/yox made again by their scripts, and the
# designer's picture in docs/ (a test fails until they are).
yox-samples: configure
	cmake --build $(BUILD) -j $(JOBS) --target yox
	bash tools/yox_samples.sh $(BUILD)/yox

test-plain: setup-test build
	ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure | tee $(BUILD)/ctest.out
	@bash tools/skip_reasons.sh $(BUILD) $(BUILD)/ctest.out

# The everyday loop: the plain build's tests without those labelled slow
# (the tmux walks, the few cases that take seconds), then the list of what
# it left out.  `make test` runs everything.
check: setup-test build
	ctest --test-dir $(BUILD) -j $(JOBS) -LE slow --output-on-failure | tee $(BUILD)/ctest.out
	@bash tools/skip_reasons.sh $(BUILD) $(BUILD)/ctest.out
	@echo "make check left out the slow tests (make test runs them):"
	@ctest --test-dir $(BUILD) -N -L slow | sed -n 's/^ *Test *#[0-9]*: /  /p'

test-sanitize: setup-test
	cmake -S . -B $(SANBUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTAZU_SANITIZE=ON $(WERROR) $(CMAKE_ARGS) >/dev/null
	cmake --build $(SANBUILD) -j $(JOBS)
	UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --test-dir $(SANBUILD) -j $(JOBS) --output-on-failure | tee $(SANBUILD)/ctest.out
	@bash tools/skip_reasons.sh $(SANBUILD) $(SANBUILD)/ctest.out

# Short libFuzzer runs of the fuzz targets (without clang they run as
# fixed-seed random runs in the two builds above).  clang++ is looked for
# once the set-up has run, which installs it.
test-fuzz: setup-test
	@clangxx="$(CLANGXX)"; clangxx="$${clangxx:-$$(command -v clang++)}"; \
	if [ -z "$$clangxx" ]; then echo "test-fuzz: no clang++, the fuzz targets ran as fixed-seed random runs"; exit 0; fi; \
	set -x; \
	cmake -S . -B $(FUZZBUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER="$$clangxx" \
	  -DTAZU_FUZZ=ON -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined" $(WERROR) $(CMAKE_ARGS) >/dev/null && \
	cmake --build $(FUZZBUILD) -j $(JOBS) --target fuzz_key_decoder fuzz_script fuzz_design_file && \
	ctest --test-dir $(FUZZBUILD) -j $(JOBS) -L fuzz --output-on-failure | tee $(FUZZBUILD)/ctest.out

# Every step runs, whatever the one before gave; the last line sums up the
# runs of all three (tools/test_summary.sh), and the status is non-zero if
# anything failed.
test:
	@rm -f $(BUILD)/ctest.out $(SANBUILD)/ctest.out $(FUZZBUILD)/ctest.out
	@plain=0 sanitize=0 fuzz=0; \
	$(MAKE) --no-print-directory test-plain || plain=$$?; \
	$(MAKE) --no-print-directory test-sanitize || sanitize=$$?; \
	$(MAKE) --no-print-directory test-fuzz || fuzz=$$?; \
	bash tools/test_summary.sh $$plain:$(BUILD)/ctest.out $$sanitize:$(SANBUILD)/ctest.out $$fuzz:$(FUZZBUILD)/ctest.out

# The benches' own set-up installs ncurses, which the renderer's figures are
# compared with, and libvterm, on which the key bench reads the screen;
# CMake is run again so that it finds them.
bench: configure
	bash tools/bench/bench_setup.sh
	cmake -S . -B $(BUILD) >/dev/null
	cmake --build $(BUILD) -j $(JOBS)
	./$(BUILD)/tools/bench_render
	./$(BUILD)/tools/bench_list_window
	./$(BUILD)/tools/bench_listing
	./$(BUILD)/tools/bench_sort
	./$(BUILD)/tools/bench_ems
	bash tools/bench/bench_idle.sh $(BUILD)/tazudemo
	bash tools/bench/bench_idle.sh $(BUILD)/tazudemo 10 music
	bash tools/bench/bench_idle.sh $(BUILD)/tazudemo 10 keystatus
	bash tools/bench/bench_idle.sh --window $(BUILD)/tazudemo
	bash tools/bench/bench_idle.sh --window $(BUILD)/tazudemo 10 music
	bash tools/bench/bench_idle.sh --window $(BUILD)/tazudemo 10 keystatus
	./$(BUILD)/tools/bench_first_frame $(BUILD)/tazudemo
	./$(BUILD)/tools/bench_keys $(BUILD)/tazudemo
	bash tools/bench/bench_tour.sh $(BUILD)/tazudemo
	bash tools/bench/bench_memory.sh $(BUILD)/tazudemo

# The demonstration and YOX as web pages (WebAssembly), the guided tour's
# recording and the library's reference, built in $(WEBBUILD) into
# $(WEBBUILD)/page, which holds only what the pages load; web-serve serves
# that folder on a loopback port.
web: setup-web configure
	cmake --build $(BUILD) -j $(JOBS) --target tazudemo reference_pages
	bash web/build.sh $(BUILD)/tazudemo $(WEBBUILD) $(JOBS)

web-serve: web
	node web/serve.js $(WEBBUILD)/page $(WEBPORT)

# The page's figures: sizes, first frame, the idle tab's CPU, keys to the
# screen.
bench-web: web
	node tools/bench/bench_web.js $(WEBBUILD)/page

clean:
	rm -rf $(BUILD) $(SANBUILD) $(FUZZBUILD) $(WEBBUILD)
