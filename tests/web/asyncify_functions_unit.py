"""The pages' build step that tells ASYNCIFY which functions to instrument
(apps/web/asyncify_functions.py), on a small module: calls through the table reach only the
table's functions of the call's type; the check finds a function instrumented beyond the
list or one left out; a module that takes a function as a reference is refused."""

import os
import subprocess
import sys
import tempfile

TOOL = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'apps', 'web', 'asyncify_functions.py')

# Imports as emscripten writes them (module and names made short); "a" waits on a promise.
MODULE = '''(module
  (type $none (func))
  (type $one (func (param i32)))
  (import "a" "a" (func $wait))
  (import "a" "b" (func $draw (param i32)))
  (memory 1)
  (table 4 4 funcref)
  (elem (i32.const 1) $waitsInTable $drawsInTable $plainInTable)
  (export "calls" (func $callsThroughOne))
  (export "other" (func $throughNone))
  (export "drawn" (func $callsDraw))
  (func $waits (call $wait))
  (func $callsWaits (call $waits))
  (func $waitsInTable (param i32) (call $callsWaits))
  (func $drawsInTable (param i32) (call $draw (local.get 0)))
  (func $plainInTable)
  (func $throughOne (param i32) (call_indirect (type $one) (local.get 0) (local.get 0)))
  (func $throughNone (param i32) (call_indirect (type $none) (local.get 0)))
  (func $callsThroughOne (call $throughOne (i32.const 1)))
  (func $callsDraw (call $draw (i32.const 2)))
  EXTRA
)
'''
SCRIPT = 'var asmLibraryArg={"a":__asyncjs__wait,"b":_draw};\n'
CAN_SUSPEND = ['callsThroughOne', 'callsWaits', 'throughOne', 'waits', 'waitsInTable']

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print(f'FAILED: {what}')


def tool(*arguments):
    return subprocess.run([sys.executable, TOOL, *arguments], capture_output=True, text=True)


def written(folder, name, text, extra=''):
    """The module (with its symbol map, as emscripten writes one) and its script."""
    wat, wasm = os.path.join(folder, name + '.wat'), os.path.join(folder, name + '.wasm')
    with open(wat, 'w') as file:
        file.write(text.replace('EXTRA', extra))
    subprocess.run(['wasm-as', '-g', '--enable-reference-types', wat, '-o', wasm], check=True)
    symbols(wasm)
    with open(os.path.join(folder, name + '.js'), 'w') as file:
        file.write(SCRIPT)
    return wasm


def symbols(wasm):
    mapped = subprocess.run(['wasm-opt', '--enable-reference-types', wasm, '--print-function-map'],
                            capture_output=True, text=True, check=True).stdout
    with open(wasm[:-len('.wasm')] + '.js.symbols', 'w') as file:
        file.write(mapped)


def instrumented(folder, name, probe, only=None):
    """The probe as ASYNCIFY instruments it: the functions named, or by its own analysis."""
    program = os.path.join(folder, name + '.wasm')
    lists = [f'--pass-arg=asyncify-onlylist@{",".join(only)}'] if only is not None else []
    subprocess.run(['wasm-opt', '-g', probe, '--asyncify', '--pass-arg=asyncify-imports@a.a', *lists, '-o', program],
                   check=True)
    symbols(program)
    return program


def test_derive_and_check(folder):
    probe = written(folder, 'probe', MODULE)
    listed = os.path.join(folder, 'list.txt')
    result = tool('derive', probe, probe[:-len('.wasm')] + '.js', listed)
    check(result.returncode == 0, f'derive: {result.stderr}')
    with open(listed) as file:
        derived = file.read().split()
    check(derived == CAN_SUSPEND, f'the functions that can suspend: {derived}')

    program = instrumented(folder, 'program', probe, CAN_SUSPEND)
    result = tool('check', program, probe, listed)
    check(result.returncode == 0, f'the program instrumented as listed passes: {result.stderr}')

    short = instrumented(folder, 'short', probe, CAN_SUSPEND[1:])
    result = tool('check', short, probe, listed)
    check(result.returncode == 1 and 'not instrumented' in result.stderr and CAN_SUSPEND[0] in result.stderr,
          f'a listed function left out fails: {result.stderr}')

    everything = instrumented(folder, 'everything', probe)
    result = tool('check', everything, probe, listed)
    check(result.returncode == 1 and 'instrumented beyond the list' in result.stderr and 'throughNone' in result.stderr,
          f'ASYNCIFY by its own analysis instruments beyond the list: {result.stderr}')


def test_function_reference_refused(folder):
    probe = written(folder, 'taken', MODULE, '(elem declare func $plainInTable)\n'
                                             '  (func $takes (drop (ref.func $plainInTable)))')
    result = tool('derive', probe, probe[:-len('.wasm')] + '.js', os.path.join(folder, 'taken.txt'))
    check(result.returncode == 1 and 'instruction 0xd2' in result.stderr, f'a function reference: {result.stderr}')


def main():
    with tempfile.TemporaryDirectory(prefix='asyncify-functions-') as folder:
        test_derive_and_check(folder)
        test_function_reference_refused(folder)
    print('asyncify_functions: ' + (f'{len(failures)} failed' if failures else 'all passed'))
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
