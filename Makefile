# make run   - install what is missing, build and start the editor (ARGS="file-or-folder ...")
# make test  - install what is missing, build with sanitizers (sources compiled eight to a unit)
#   and run every test
# make bench - build the benchmarks (run them from build/bench/bench/)
# make fuzz  - build the fuzz targets with clang and libFuzzer into build/fuzz/ and run each over
#   its corpus for FUZZ_SECONDS (default 60) on FUZZ_JOBS processes (default all cores);
#   FUZZ_TARGETS="terminal scanners" runs only those; build/fuzz/TARGET FILE replays one input
# make install / make uninstall - put the program, its desktop entry and icon under PREFIX
#   (default ~/.local; sudo make install PREFIX=/usr/local for every user), or take them away
.PHONY: run test bench fuzz deps build clean install uninstall

JOBS ?= $(shell nproc)
ARGS ?=
FUZZ_SECONDS ?= 60
FUZZ_JOBS ?= $(JOBS)
FUZZ_TARGETS ?=
PREFIX ?= $(HOME)/.local

deps:
	@tools/ensure-deps

# The program and the benchmarks are compiled in the same units as the tests, so that a fresh
# clone builds in a fraction of the time and what users build is what the tests built; the
# tests check that every source and header also compiles on its own (tools/check-alone).
build: deps
	@cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZUDEZAR_TESTS=OFF -DCMAKE_UNITY_BUILD=ON >/dev/null
	@cmake --build build/release --target zudezar -j $(JOBS)

run: build
	./build/release/src/zudezar $(ARGS)

test: deps
	@cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZUDEZAR_SANITIZE=ON -DCMAKE_UNITY_BUILD=ON >/dev/null
	@cmake --build build/test -j $(JOBS)
	@tools/run-tests build/test

bench: deps
	@tools/ensure-deps deps/debian-bench-packages.txt
	@cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DZUDEZAR_TESTS=OFF -DZUDEZAR_BENCH=ON -DCMAKE_UNITY_BUILD=ON >/dev/null
	@cmake --build build/bench -j $(JOBS)

fuzz: deps
	@tools/ensure-deps deps/debian-fuzz-packages.txt
	@cmake -S . -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -gline-tables-only" -DZUDEZAR_TESTS=OFF -DZUDEZAR_FUZZ=ON >/dev/null
	@cmake --build build/fuzz --target fuzz_targets -j $(JOBS)
	@tools/run-fuzz build/fuzz $(FUZZ_SECONDS) $(FUZZ_JOBS) $(FUZZ_TARGETS)

install: build
	@tools/install "$(PREFIX)" build/release

uninstall:
	@tools/uninstall "$(PREFIX)"

clean:
	rm -rf build
