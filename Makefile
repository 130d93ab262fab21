# The project's commands. Each one sets up what is missing, configures and builds as needed.
BUILD      := build
ASAN_BUILD := build/asan
CMAKE_ARGS := -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
JOBS       := $(shell nproc)

.PHONY: setup configure build play play-gfx test bench clean

setup:
	@scripts/setup

configure: setup
	@test -f $(BUILD)/build.ninja || cmake -S . -B $(BUILD) $(CMAKE_ARGS)

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# Playing builds only the program it starts.
play: configure
	@cmake --build $(BUILD) -j $(JOBS) --target drobbletop-txt
	@$(BUILD)/bin/drobbletop-txt

play-gfx: configure
	@cmake --build $(BUILD) -j $(JOBS) --target drobbletop-gfx
	@$(BUILD)/bin/drobbletop-gfx

# All tests of the normal build, then the unit and flow tests again under the sanitizers.
test: build
	@test -f $(ASAN_BUILD)/build.ninja || cmake -S . -B $(ASAN_BUILD) $(CMAKE_ARGS) \
		-DDROBBLETOP_SANITIZE=ON -DDROBBLETOP_PROGRAMS=OFF -DDROBBLETOP_BENCH=OFF
	@cmake --build $(ASAN_BUILD) -j $(JOBS)
	@ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	@ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS) -L 'unit|flow|raster'

bench: build
	@scripts/bench $(BUILD)

clean:
	rm -rf $(BUILD)
