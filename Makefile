# Tessak: every command does its own set-up on a fresh Debian machine.
#   make test   install what the build needs, build, and run every test twice
#               (plain, then with AddressSanitizer and UndefinedBehaviorSanitizer), each
#               fuzz target a few seconds (test-fuzz), then make windows and the Windows
#               tests under Wine (test-windows)
#   make run    build the game's program alone (no test program) and start it (its settings
#               file goes to build/run/)
#   make bench  build and run the benchmarks
#   make windows  cross-compile for 32-bit Windows (MinGW-w64) and check the programs
#   make fuzz   build the fuzz targets (clang, libFuzzer) and run each for FUZZ_SECONDS,
#               JOBS at a time; findings go to build-fuzz/findings/<input>/

# Debian packages the game's own program needs (make run installs only these).
GAME_PACKAGES := cmake ninja-build g++ pkg-config libgtest-dev libgmock-dev \
            libcairo2-dev libfontconfig-dev libfreetype-dev fonts-liberation2 fonts-dejavu-core \
            libsdl2-dev libx11-dev libxext-dev libxfixes-dev
# Debian packages the build and the tests need.
PACKAGES := cmake ninja-build g++ pkg-config libgtest-dev libgmock-dev libbenchmark-dev \
            libcairo2-dev libfontconfig-dev libfreetype-dev fonts-liberation2 fonts-dejavu-core \
            libsdl2-dev libx11-dev libxext-dev libxfixes-dev xvfb xdotool x11-xkb-utils openbox \
            g++-mingw-w64-i686 g++-mingw-w64-i686-posix binutils-mingw-w64-i686 googletest \
            wine wine32:i386 python3 python3-pil clang libclang-rt-14-dev
# Packages of another architecture (name:arch) have that architecture added to dpkg first.

JOBS ?= $(shell nproc 2>/dev/null || echo 4)
BUILD := build
ASAN_BUILD := build-asan
FUZZ_BUILD := build-fuzz
FUZZ_SECONDS ?= 600
SANITIZER_ENV := ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:abort_on_error=0 \
                 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

.PHONY: deps configure build run test test-plain test-asan test-fuzz fuzz fuzz-build test-windows \
        bench windows windows-deps clean

deps:
	@if [ "$$(id -u)" = 0 ]; then SUDO=""; else SUDO=sudo; fi; \
	for a in $$(printf '%s\n' $(PACKAGES) | sed -n 's/.*:\(.*\)/\1/p' | sort -u); do \
	  if [ "$$a" != "$$(dpkg --print-architecture)" ] && \
	     ! dpkg --print-foreign-architectures | grep -qx "$$a"; then \
	    echo "adding the $$a architecture"; \
	    $$SUDO dpkg --add-architecture "$$a"; \
	  fi; \
	done; \
	missing=""; \
	for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "installing:$$missing"; \
	  $$SUDO apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $$SUDO apt-get install -y -qq --no-install-recommends $$missing; \
	fi

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

$(ASAN_BUILD)/build.ninja: | deps
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTESSAK_SANITIZE=ON

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

test-plain: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-asan: deps $(ASAN_BUILD)/build.ninja
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && $(SANITIZER_ENV) ctest --output-on-failure -j $(JOBS)

# The fuzz targets: every library built by clang with coverage for libFuzzer, AddressSanitizer
# and UndefinedBehaviorSanitizer. As tests, each runs a few seconds on its committed corpus.
$(FUZZ_BUILD)/build.ninja: | deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTESSAK_FUZZ=ON

fuzz-build: deps $(FUZZ_BUILD)/build.ninja
	cmake --build $(FUZZ_BUILD) -j $(JOBS)

test-fuzz: fuzz-build
	cd $(FUZZ_BUILD) && ctest --output-on-failure -j $(JOBS)

fuzz: fuzz-build
	@for f in $(FUZZ_BUILD)/fuzz/*_fuzz; do echo "$$f"; done | xargs -P $(JOBS) -I{} sh -c \
	  'n=$$(basename {} _fuzz); mkdir -p $(FUZZ_BUILD)/findings/$$n && cd $(FUZZ_BUILD)/findings/$$n && \
	   sh $(CURDIR)/fuzz/runfuzz.sh $(CURDIR)/{} $(CURDIR)/fuzz/corpus/$$n $(FUZZ_SECONDS) > log 2>&1; \
	   echo "$$n: exit $$? $$(grep -o "stat::number_of_executed_units: [0-9]*" log)"'

test: test-plain test-asan test-fuzz test-windows

# The Windows build's test programs and the game itself, run under Wine on a private X display
# (cmake/winetest.sh); gridcount.exe is compared with the Linux build's gridcount.
test-windows: windows build
	@$(MAKE) --no-print-directory deps PACKAGES="wine wine32:i386 xvfb"
	cmake -S . -B build-windows -DTESSAK_LINUX_BUILD=$(abspath $(BUILD))
	sh cmake/winetest.sh build-windows $(JOBS)

# The game on the default backend, started in a folder of its own: the settings and progress
# file is written to the current directory, and the program is not in it, so it runs as built.
# Only the game's target and the libraries it links are built, not the test programs.
# A newcomer's first run installs only the game's packages, not the test tools (Wine, clang...).
run:
	@$(MAKE) --no-print-directory deps PACKAGES="$(GAME_PACKAGES)"
	[ -f $(BUILD)/build.ninja ] || cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS) --target tessak
	mkdir -p $(BUILD)/run && cd $(BUILD)/run && ../tools/tessak

bench: deps
	cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTESSAK_TESTS=OFF -DTESSAK_BENCH=ON
	cmake --build build-bench -j $(JOBS)
	for b in build-bench/bench/*_bench; do [ -x "$$b" ] && TESSAK_BACKEND=headless "$$b"; done

windows-deps:
	@$(MAKE) --no-print-directory deps PACKAGES="cmake ninja-build g++-mingw-w64-i686 g++-mingw-w64-i686-posix binutils-mingw-w64-i686 googletest"

windows: windows-deps
	cmake -S . -B build-windows -G Ninja -DCMAKE_BUILD_TYPE=Release \
	  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake
	cmake --build build-windows -j $(JOBS)
	sh cmake/pecheck.sh build-windows

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) build-bench build-windows
