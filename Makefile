# Thin wrapper around CMake + Ninja.  `make run` builds and starts the
# demonstration in this terminal; `make test` builds and runs every test,
# in a plain build and in an address/undefined sanitizer build.
BUILD      ?= build
SANBUILD   ?= build-sanitize
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_ARGS ?=

.PHONY: all build run test test-plain test-sanitize bench clean

all: build

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_ARGS)

$(SANBUILD)/build.ninja:
	cmake -S . -B $(SANBUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTAZU_SANITIZE=ON $(CMAKE_ARGS)

build: $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/tazudemo $(ARGS)

test-plain: build
	ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure

test-sanitize: $(SANBUILD)/build.ninja
	cmake --build $(SANBUILD) -j $(JOBS)
	UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --test-dir $(SANBUILD) -j $(JOBS) --output-on-failure

test: test-plain test-sanitize

# The benches' own set-up installs ncurses, which the renderer's figures are
# compared with; CMake is run again so that it finds it.
bench: $(BUILD)/build.ninja
	bash tools/bench_setup.sh
	cmake -S . -B $(BUILD) >/dev/null
	cmake --build $(BUILD) -j $(JOBS)
	./$(BUILD)/tools/bench_render
	bash tools/bench_idle.sh $(BUILD)/tazudemo
	./$(BUILD)/tools/bench_first_frame $(BUILD)/tazudemo

clean:
	rm -rf $(BUILD) $(SANBUILD)
