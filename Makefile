# Tubrail: top-level commands. See README.md.
JOBS ?= $(shell nproc)
PLAY_ARGS ?=

.PHONY: deps play test bench fuzz format format-check clean

deps:
	@scripts/deps.sh

play: deps
	cmake --preset release
	cmake --build --preset release --target tubrail
	./build/release/tubrail --data build/release/play-data $(PLAY_ARGS)

test: deps format-check
	cmake --preset test
	cmake --build --preset test -j $(JOBS)
	ctest --preset test -j $(JOBS)

bench: deps
	cmake --preset release
	cmake --build --preset release --target tubrail_bench
	./build/release/tubrail_bench

# Every reader harness for FUZZ_SECONDS each (default 60), FUZZ_JOBS at a time (default 2); names
# in FUZZ_NAMES run only those.
FUZZ_SECONDS ?= 60
FUZZ_JOBS ?= 2
FUZZ_NAMES ?=
fuzz: deps
	FUZZ_SECONDS=$(FUZZ_SECONDS) FUZZ_JOBS=$(FUZZ_JOBS) JOBS=$(JOBS) scripts/fuzz.sh $(FUZZ_NAMES)

SOURCES_CMD = find src apps tests bench fuzz \( -name '*.h' -o -name '*.cpp' \) -print0

format:
	$(SOURCES_CMD) | xargs -0 clang-format -i

# Fails on any file that differs from the repository's .clang-format.
format-check: deps
	$(SOURCES_CMD) | xargs -0 clang-format --dry-run --Werror

clean:
	rm -rf build
