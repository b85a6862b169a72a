# make run   - install what is missing, build and start the editor (ARGS="file-or-folder ...")
# make test  - install what is missing, build with sanitizers and run every test
# make bench - build the benchmarks (run them from build/bench/bench/)
# make install / make uninstall - put the program, its desktop entry and icon under PREFIX
#   (default ~/.local; sudo make install PREFIX=/usr/local for every user), or take them away
.PHONY: run test bench deps build clean install uninstall

JOBS ?= $(shell nproc)
ARGS ?=
PREFIX ?= $(HOME)/.local

deps:
	@tools/ensure-deps

build: deps
	@cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZUDEZAR_TESTS=OFF >/dev/null
	@cmake --build build/release --target zudezar -j $(JOBS)

run: build
	./build/release/src/zudezar $(ARGS)

test: deps
	@cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZUDEZAR_SANITIZE=ON >/dev/null
	@cmake --build build/test -j $(JOBS)
	@tools/run-tests build/test

bench: deps
	@tools/ensure-deps deps/debian-bench-packages.txt
	@cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DZUDEZAR_TESTS=OFF -DZUDEZAR_BENCH=ON >/dev/null
	@cmake --build build/bench -j $(JOBS)

install: build
	@tools/install "$(PREFIX)" build/release

uninstall:
	@tools/uninstall "$(PREFIX)"

clean:
	rm -rf build
