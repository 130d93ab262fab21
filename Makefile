# The project's commands. Each one sets up what is missing, configures and builds as needed.
BUILD      := build
ASAN_BUILD := build/asan
CMAKE_ARGS := -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
JOBS       := $(shell nproc)

.PHONY: setup configure build play play-gfx test bench clean
.PHONY: setup-play setup-package configure-play install uninstall package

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

# Playing builds only the program it starts.
play: configure-play
	@cmake --build $(BUILD) -j $(JOBS) --target drobbletop-txt
	@$(BUILD)/bin/drobbletop-txt

play-gfx: configure-play
	@cmake --build $(BUILD) -j $(JOBS) --target drobbletop-gfx
	@$(BUILD)/bin/drobbletop-gfx

# All tests of the normal build, then the unit and flow tests again under the sanitizers.
test: build
	@test -f $(ASAN_BUILD)/build.ninja || cmake -S . -B $(ASAN_BUILD) $(CMAKE_ARGS) \
		-DDROBBLETOP_SANITIZE=ON -DDROBBLETOP_PROGRAMS=OFF -DDROBBLETOP_BENCH=OFF
	@cmake --build $(ASAN_BUILD) -j $(JOBS)
	@ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	@ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS) -L 'unit|flow|raster'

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

bench: build
	@scripts/bench $(BUILD)

clean:
	rm -rf $(BUILD)
