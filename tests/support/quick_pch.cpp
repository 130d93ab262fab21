// Nothing of its own: the target that precompiles GoogleTest's header once for the quick
// tests of every folder (tests/CMakeLists.txt).
