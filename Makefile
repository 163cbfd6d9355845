# Tubrail: top-level commands. See README.md.
JOBS ?= $(shell nproc)
PLAY_ARGS ?=

.PHONY: deps play test bench format clean

deps:
	@scripts/deps.sh

play: deps
	cmake --preset release
	cmake --build --preset release --target tubrail
	./build/release/tubrail --data build/release/play-data $(PLAY_ARGS)

test: deps
	cmake --preset test
	cmake --build --preset test -j $(JOBS)
	ctest --preset test -j $(JOBS)

bench: deps
	cmake --preset release
	cmake --build --preset release --target tubrail_bench
	./build/release/tubrail_bench

format:
	find src apps tests bench -name '*.h' -o -name '*.cpp' | xargs clang-format -i

clean:
	rm -rf build
