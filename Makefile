# The project's commands. Each one sets up what is missing, configures and builds as needed.
BUILD      := build
ASAN_BUILD := build/asan
FUZZ_BUILD := build/fuzz
CMAKE_ARGS := -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
JOBS       := $(shell nproc)
# Every test has a timeout that suits its label; this one is the backstop for a test that
# lacks it, so that no run of the tests can hang.
CTEST      := ctest --timeout 300

.PHONY: setup configure build book book-check play play-gfx check test bench soak fuzz clean web play-web play-online
.PHONY: setup-play setup-package configure-play install uninstall package web-compiled

setup:
	@scripts/setup test

# Building and running the tests needs the test tools; a build made for playing gets its
# tests added here.
configure: setup
	@test -f $(BUILD)/build.ninja && grep -qs '^DROBBLETOP_TESTS:BOOL=ON' $(BUILD)/CMakeCache.txt \
		|| cmake -S . -B $(BUILD) $(CMAKE_ARGS) -DDROBBLETOP_TESTS=ON

# Playing, installing and packaging need neither the test tools nor the tests.
CONFIGURE_PLAY = test -f $(BUILD)/build.ninja || cmake -S . -B $(BUILD) $(CMAKE_ARGS) -DDROBBLETOP_TESTS=OFF

setup-play:
	@scripts/setup play

setup-package:
	@scripts/setup package

configure-play: setup-play
	@$(CONFIGURE_PLAY)

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# The computer's opening book is data in the tree, which every build reads: `make book`
# computes it again with the solver, on all cores but one, and writes it there; `make
# book-check` computes it and compares it byte for byte with the one in the tree.
BOOK           := computer/opening_book_data.h
BOOK_GENERATOR := $(BUILD)/computer/drobbletop_book_generator
book: configure
	@cmake --build $(BUILD) -j $(JOBS) --target drobbletop_book_generator
	@$(BOOK_GENERATOR) $(BOOK).new && mv $(BOOK).new $(BOOK) || { rm -f $(BOOK).new; exit 1; }
	@echo "book: wrote $(BOOK)"

book-check: configure
	@cmake --build $(BUILD) -j $(JOBS) --target drobbletop_book_generator
	@$(BOOK_GENERATOR) $(BUILD)/opening_book_check.h
	@cmp $(BUILD)/opening_book_check.h $(BOOK) && echo "book-check: $(BOOK) is the book the solver computes"

# Playing builds only the program it starts.
play: configure-play
	@cmake --build $(BUILD) -j $(JOBS) --target drobbletop-txt
	@$(BUILD)/bin/drobbletop-txt

play-gfx: configure-play
	@cmake --build $(BUILD) -j $(JOBS) --target drobbletop-gfx
	@$(BUILD)/bin/drobbletop-gfx

# The browser pages, built by Debian's emscripten into $(WEB_PAGES). Its optimizer needs
# acorn, which node-acorn installs among Debian's node modules.
WEB_BUILD := build/wasm
WEB_PAGES := build/web
WEB_ENV   := NODE_PATH=/usr/share/nodejs
WEB_PORT  := 8000

WEB_CONFIGURE = $(WEB_ENV) emcmake cmake -S . -B $(WEB_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
	-DDROBBLETOP_WEB_OUTPUT=$(abspath $(WEB_PAGES)) >/dev/null

web:
	@scripts/setup web
	@$(WEB_CONFIGURE)
	@$(WEB_ENV) cmake --build $(WEB_BUILD) -j $(JOBS)

# The pages' C++ compiled, nothing linked: what the fast loop builds of the pages, in the
# pages' build, configured here the first time.
web-compiled: setup
	@test -f $(WEB_BUILD)/build.ninja || $(WEB_CONFIGURE)
	@$(WEB_ENV) cmake --build $(WEB_BUILD) -j $(JOBS) --target drobbletop_web_compiled

# Serves the pages on this machine only, with Python's own web server.
play-web: web
	@echo "Drobbletop in the browser: http://127.0.0.1:$(WEB_PORT)/ (Ctrl+C stops the server)"
	@/usr/bin/python3 -m http.server $(WEB_PORT) --bind 127.0.0.1 --directory $(WEB_PAGES)

# Two players on this machine online: a private mosquitto on 127.0.0.1 (TCP port ONLINE_PORT),
# the WebSocket bridge for the pages (ONLINE_WS_PORT) and the pages (WEB_PORT), with the
# commands and links to use; Ctrl+C stops them. Never the system's mosquitto service.
ONLINE_PORT    ?= 1883
ONLINE_WS_PORT ?= 9001
play-online: web
	@scripts/setup online
	@$(CONFIGURE_PLAY)
	@cmake --build $(BUILD) -j $(JOBS) --target drobbletop-txt drobbletop-gfx
	@scripts/online/play $(BUILD)/bin $(WEB_PAGES) $(ONLINE_PORT) $(ONLINE_WS_PORT) $(WEB_PORT)

# The developer's loop: the unit, flow and raster tests of the normal and the sanitizer
# build, and the soak of CHECK_KEYS random keys per edition from a fixed seed; the pages' C++
# is compiled too. The builds, and then the test runs, go side by side; each run's report is
# shown whole when it ends.
CHECK_KEYS := 100000
CHECK_SEED := 1
SIDE_BY_SIDE = $(MAKE) --no-print-directory -j 4 --output-sync=target
check: setup
	@$(SIDE_BY_SIDE) build asan-build web-compiled
	@$(SIDE_BY_SIDE) check-normal check-asan check-soak

# The gate: all tests of the normal build, the browser pages' among them; the unit, flow and
# raster tests and the soak (a fixed and a fresh seed per edition, a number of keys each) under
# the sanitizers; a short run of each fuzzer. The four builds, and then the four runs, go side
# by side. Each fuzzer runs TEST_FUZZ_SECONDS.
TEST_FUZZ_SECONDS := 20
test: setup
	@$(SIDE_BY_SIDE) build asan-build fuzz-build web
	@$(SIDE_BY_SIDE) test-normal test-asan test-soak test-fuzz

.PHONY: check-normal check-asan check-soak test-normal test-asan test-soak test-fuzz
check-normal:
	@$(CTEST) --test-dir $(BUILD) --output-on-failure -j $(JOBS) -L 'unit|flow|raster'
check-asan:
	@$(CTEST) --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS) -L 'unit|flow|raster'
check-soak:
	@for edition in $(SOAK_EDITIONS); do \
		$(ASAN_BUILD)/bin/drobbletop_soak $$edition --keys $(CHECK_KEYS) --seed $(CHECK_SEED) || exit 1; done
test-normal:
	@$(CTEST) --test-dir $(BUILD) --output-on-failure -j $(JOBS)
test-asan:
	@$(CTEST) --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS) -L 'unit|flow|raster'
# The soak's reports, each with its seed, shown whether it passes or not.
test-soak:
	@$(CTEST) --test-dir $(ASAN_BUILD) -j $(JOBS) -L '^soak$$' -V > $(ASAN_BUILD)/soak.log 2>&1; status=$$?; \
		sed -n 's/^[0-9]*: \(soak: .*\)/\1/p' $(ASAN_BUILD)/soak.log; \
		if [ $$status -ne 0 ]; then cat $(ASAN_BUILD)/soak.log; fi; exit $$status
test-fuzz:
	@cmake -S . -B $(FUZZ_BUILD) -DDROBBLETOP_FUZZ_SECONDS=$(TEST_FUZZ_SECONDS) >/dev/null
	@$(CTEST) --test-dir $(FUZZ_BUILD) --output-on-failure -j $(JOBS) -L fuzz

.PHONY: asan-build fuzz-build soak fuzz
asan-build: setup
	@test -f $(ASAN_BUILD)/build.ninja || cmake -S . -B $(ASAN_BUILD) $(CMAKE_ARGS) \
		-DDROBBLETOP_SANITIZE=ON -DDROBBLETOP_PROGRAMS=OFF -DDROBBLETOP_BENCH=OFF
	@cmake --build $(ASAN_BUILD) -j $(JOBS)

# The fuzzers are built with Debian's clang and libFuzzer, all code instrumented.
FUZZ_FLAGS := -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
fuzz-build: setup
	@test -f $(FUZZ_BUILD)/build.ninja || cmake -S . -B $(FUZZ_BUILD) $(CMAKE_ARGS) \
		-DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS="$(FUZZ_FLAGS)" \
		-DDROBBLETOP_FUZZ=ON -DDROBBLETOP_PROGRAMS=OFF -DDROBBLETOP_BENCH=OFF
	@cmake --build $(FUZZ_BUILD) -j $(JOBS)

# SOAK_KEYS random keys per edition under the sanitizers, with a fresh seed, the editions
# side by side, and beside them SOAK_ONLINE_GAMES online games between pairs of devices.
SOAK_KEYS := 10000000
SOAK_EDITIONS := text graphics
SOAK_ONLINE_GAMES := 2000
soak: asan-build
	@pids=; for edition in $(SOAK_EDITIONS); do \
		$(ASAN_BUILD)/bin/drobbletop_soak $$edition --keys $(SOAK_KEYS) & pids="$$pids $$!"; done; \
		$(ASAN_BUILD)/bin/drobbletop_online_soak --games $(SOAK_ONLINE_GAMES) --parallel 24 & pids="$$pids $$!"; \
		status=0; for pid in $$pids; do wait $$pid || status=1; done; exit $$status

# Each fuzzer for FUZZ_SECONDS, all at once, each keeping its corpus under $(FUZZ_BUILD). The
# length is a setting of the fuzz build, which gives each fuzzer's test its timeout too; `make
# test` sets it back to TEST_FUZZ_SECONDS.
FUZZ_SECONDS := 600
fuzz: fuzz-build
	@cmake -S . -B $(FUZZ_BUILD) -DDROBBLETOP_FUZZ_SECONDS=$(FUZZ_SECONDS) >/dev/null
	@$(CTEST) --test-dir $(FUZZ_BUILD) --output-on-failure -j $(JOBS) -L fuzz

# Installing: into $(DESTDIR)$(PREFIX), the prefix being the build's own (/usr/local) unless
# given, as in `make install PREFIX=/usr DESTDIR=/tmp/stage`; the list of what was
# installed is kept for `make uninstall`.
PREFIX    :=
INSTALLED := $(BUILD)/installed_files.txt

install: configure-play
	@cmake --build $(BUILD) -j $(JOBS)
	@scripts/install $(BUILD) $(INSTALLED) $(PREFIX)

uninstall:
	@scripts/uninstall $(INSTALLED)

# The Debian package drobbletop_<version>_<architecture>.deb, in build/package/.
package: setup-package
	@$(CONFIGURE_PLAY)
	@cmake --build $(BUILD) -j $(JOBS)
	@cpack --config $(BUILD)/CPackConfig.cmake -B $(BUILD)/package

# The benchmarks, the perfect level's replay in the pages' wasm among them.
bench: build web
	@$(WEB_ENV) cmake --build $(WEB_BUILD) -j $(JOBS) --target perfect_move_replay practice_replay
	@scripts/bench $(BUILD)

clean:
	rm -rf $(BUILD)
