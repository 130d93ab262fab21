"""Which functions of the pages' program ASYNCIFY must instrument, derived from the program
itself, and a check that it did so.

Waiting for a key, a font or the network suspends the program on a promise (ASYNCIFY): every
function that can be on the stack then must be instrumented. By itself the instrumentation
takes every function that calls through a function pointer or a virtual function, and all that
call them, as one that can suspend. A call through the table can only reach a function of the
table with the call's own type, as the machine checks the type at each such call, so this tool
follows those calls alone: a function can suspend when it calls an import that suspends, a
function that can suspend, or through the table with a type that a function of the table that
can suspend has.

  derive PROBE_WASM PROBE_JS LIST
    PROBE_WASM: the program linked as the pages link it, with nothing instrumented
    (-sASYNCIFY_REMOVE=*) and its symbol map (PROBE_JS.symbols); PROBE_JS, its script,
    names what each import is. Writes LIST, the functions to instrument, one a line, for
    -sASYNCIFY_ONLY=@LIST.
  check PROGRAM_WASM PROBE_WASM LIST
    PROGRAM_WASM, linked with that list and with its symbol map: fails unless it has the
    probe's functions and exactly those of LIST are instrumented.

The imports that suspend are those emscripten names to the instrumentation by default, the
EM_ASYNC_JS functions among them (the pages' build names no others). Anything in a program
that the analysis does not know (code that changes the table, a function taken as a
reference, an instruction it cannot read) fails it."""

import fnmatch
import re
import sys

# The imports that suspend, as emscripten names them to the instrumentation (EM_ASYNC_JS
# functions as __asyncjs__NAME).
sys.path.insert(0, '/usr/share/emscripten')
from emcc import DEFAULT_ASYNCIFY_IMPORTS  # noqa: E402

# The instrumentation's own functions, which it adds to the program.
OWN = {'asyncify_start_unwind', 'asyncify_stop_unwind', 'asyncify_start_rewind', 'asyncify_stop_rewind',
       'asyncify_get_state'}


class Unknown(Exception):
    pass


class Reader:
    def __init__(self, data, at=0):
        self.data, self.at = data, at

    def byte(self):
        self.at += 1
        return self.data[self.at - 1]

    def number(self):
        """A LEB128 number: its value read as unsigned, its width in bits and its last byte."""
        value = shift = 0
        while True:
            byte = self.byte()
            value |= (byte & 0x7F) << shift
            shift += 7
            if byte < 0x80:
                return value, shift, byte

    def unsigned(self):
        return self.number()[0]

    def signed(self):
        value, width, last = self.number()
        return value - (1 << width) if last & 0x40 else value

    def take(self, count):
        self.at += count
        return self.data[self.at - count:self.at]

    def name(self):
        return self.take(self.unsigned()).decode()

    def vector(self, item):
        return [item() for _ in range(self.unsigned())]


# Immediates of the instructions without calls or table changes: what to skip after each.
NONE, INDEX, TWO_INDICES, MEMARG, ZERO_BYTE = range(5)
SKIPPED = {0x00: NONE, 0x01: NONE, 0x05: NONE, 0x0B: NONE, 0x0C: INDEX, 0x0D: INDEX, 0x0F: NONE, 0x1A: NONE,
           0x1B: NONE, 0x3F: ZERO_BYTE, 0x40: ZERO_BYTE, 0x24: INDEX}
SKIPPED.update({code: INDEX for code in range(0x20, 0x23)})        # locals
SKIPPED.update({code: MEMARG for code in range(0x28, 0x3F)})       # loads and stores
SKIPPED.update({code: NONE for code in range(0x45, 0xC5)})         # numbers, sign extension
# 0xFC's: saturating truncations, memory.init, data.drop, memory.copy, memory.fill.
SKIPPED_FC = {**{code: NONE for code in range(8)}, 8: (INDEX, ZERO_BYTE), 9: INDEX, 10: TWO_INDICES, 11: ZERO_BYTE}


def skip(reader, kind):
    if kind == INDEX:
        reader.unsigned()
    elif kind == TWO_INDICES or kind == MEMARG:
        reader.unsigned()
        reader.unsigned()
    elif kind == ZERO_BYTE:
        reader.byte()
    elif isinstance(kind, tuple):
        for part in kind:
            skip(reader, part)


def scan(body):
    """The functions a body calls, the types it calls through the table with and the globals
    it reads."""
    reader = Reader(body)
    for _ in range(reader.unsigned()):  # its locals
        reader.unsigned()
        reader.byte()
    called, through_table, read = set(), set(), set()
    while reader.at < len(body):
        code = reader.byte()
        if code in (0x02, 0x03, 0x04):  # block, loop, if: an empty type, a value type or a type
            if reader.data[reader.at] in (0x40, 0x7F, 0x7E, 0x7D, 0x7C):
                reader.byte()
            else:
                reader.signed()
        elif code == 0x0E:  # br_table
            reader.vector(reader.unsigned)
            reader.unsigned()
        elif code == 0x10:
            called.add(reader.unsigned())
        elif code == 0x11:
            through_table.add(reader.unsigned())
            if reader.unsigned() != 0:
                raise Unknown('a call through a second table')
        elif code == 0x23:
            read.add(reader.unsigned())
        elif code == 0x41 or code == 0x42:
            reader.signed()
        elif code == 0x43:
            reader.take(4)
        elif code == 0x44:
            reader.take(8)
        elif code == 0xFC and (sub := reader.unsigned()) in SKIPPED_FC:
            skip(reader, SKIPPED_FC[sub])
        elif code in SKIPPED:
            skip(reader, SKIPPED[code])
        else:
            raise Unknown(f'instruction 0x{code:02x} at byte {reader.at - 1} of a function')
    return called, through_table, read


class Module:
    """What the analysis reads of a wasm module: the imports' names, each function's type,
    name and body, and the functions of the table."""

    def __init__(self, path):
        with open(path, 'rb') as file:
            data = file.read()
        if data[:8] != b'\0asm\1\0\0\0':
            raise Unknown(f'{path} is no wasm module')
        self.types, self.function_types, self.imports, self.bodies, self.table = [], [], [], [], []
        reader = Reader(data, 8)
        while reader.at < len(data):
            section = reader.byte()
            content = Reader(reader.take(reader.unsigned()))
            read = {1: self.read_types, 2: self.read_imports, 3: self.read_functions, 9: self.read_elements,
                    10: self.read_code}.get(section)
            if read:
                read(content)
        with open(path.rsplit('.', 1)[0] + '.js.symbols') as file:
            self.names = dict(line.rstrip('\n').split(':', 1) for line in file)

    def read_types(self, reader):
        for _ in range(reader.unsigned()):
            if reader.byte() != 0x60:
                raise Unknown('a type that is no function type')
            self.types.append((bytes(reader.vector(reader.byte)), bytes(reader.vector(reader.byte))))

    def read_imports(self, reader):
        for _ in range(reader.unsigned()):
            reader.name()  # the module
            field, kind = reader.name(), reader.byte()
            if kind == 0:
                self.imports.append(field)
                self.function_types.append(self.types[reader.unsigned()])
            elif kind == 1:
                raise Unknown('an imported table')
            elif kind == 2:
                limits = reader.byte()
                reader.unsigned()
                if limits & 1:
                    reader.unsigned()
            elif kind == 3:  # a global: its type and whether it changes
                reader.byte()
                reader.byte()
            else:
                raise Unknown(f'an import of kind {kind}')

    def read_functions(self, reader):
        self.function_types += [self.types[index] for index in reader.vector(reader.unsigned)]

    def read_elements(self, reader):
        for _ in range(reader.unsigned()):
            if reader.byte() != 0 or reader.byte() != 0x41:
                raise Unknown('a table segment of a kind other than functions at a constant offset')
            reader.signed()
            if reader.byte() != 0x0B:
                raise Unknown('a table segment at an offset other than a constant')
            self.table += reader.vector(reader.unsigned)

    def read_code(self, reader):
        self.bodies = reader.vector(lambda: reader.take(reader.unsigned()))

    def name(self, index):
        return self.names[str(index)]

    def defined(self):
        """The indices of the functions the module defines (not imports)."""
        return range(len(self.imports), len(self.imports) + len(self.bodies))

    def scanned(self, index):
        return scan(self.bodies[index - len(self.imports)])


def suspending_imports(module, script):
    """The imports that suspend, by the functions of the script's that the module imports."""
    with open(script) as file:
        found = re.search(r'asmLibraryArg=\{([^}]*)\}', file.read())
    if not found:
        raise Unknown(f'{script} names no imports')
    imported = dict(re.findall(r'"([^"]+)":([\w$]+)', found.group(1)))
    patterns = [pattern.split('.', 1)[-1] for pattern in DEFAULT_ASYNCIFY_IMPORTS]
    suspending = set()
    for index, field in enumerate(module.imports):
        function = imported.get(field)
        if function is None:
            raise Unknown(f'{script} does not name the import {field}')
        if function.startswith('_') and not function.startswith('__'):
            function = function[1:]  # a library function of emscripten's
        if any(fnmatch.fnmatchcase(function, pattern) for pattern in patterns):
            suspending.add(index)
    return suspending


def derive(module, suspending):
    """The functions that can suspend: the least set closed under the three rules."""
    calls = {index: module.scanned(index)[:2] for index in module.defined()}
    table_by_type = {}
    for index in module.table:
        table_by_type.setdefault(module.function_types[index], set()).add(index)
    can = set(suspending)
    grown = True
    while grown:
        grown = False
        for index, (called, through_table) in calls.items():
            if index in can:
                continue
            if called & can or any(table_by_type.get(module.types[kind], set()) & can for kind in through_table):
                can.add(index)
                grown = True
    return sorted(module.name(index) for index in can - suspending)


def readable(name):
    """A name as the symbol map has it (its special characters as \\XX) as the lists take it."""
    return re.sub(r'\\([0-9a-f]{2})', lambda found: chr(int(found.group(1), 16)), name)


def instrumented(module):
    """The functions that read the instrumentation's state: the global that starting to unwind
    sets to 1."""
    start = next(index for index in module.defined() if module.name(index) == 'asyncify_start_unwind')
    found = re.match(rb'\x00\x41\x01\x24([\x00-\x7f])', module.bodies[start - len(module.imports)])
    if not found:
        raise Unknown('asyncify_start_unwind does not begin by setting its state')
    state = found.group(1)[0]
    return {module.name(index) for index in module.defined()
            if module.name(index) not in OWN and state in module.scanned(index)[2]}


def check(program, probe, listed):
    """Fails unless the program has the probe's functions and instruments exactly the listed."""
    ours = {program.name(index) for index in program.defined()} - OWN
    theirs = {probe.name(index) for index in probe.defined()} - OWN
    if ours != theirs:
        raise Unknown(f'the program and its probe differ in functions: {sorted(ours ^ theirs)[:10]}')
    done = {readable(name) for name in instrumented(program)}
    if done != listed:
        raise Unknown(f'instrumented beyond the list: {sorted(done - listed)[:10]}; '
                      f'not instrumented: {sorted(listed - done)[:10]}')


def main(arguments):
    try:
        if len(arguments) == 4 and arguments[0] == 'derive':
            module = Module(arguments[1])
            names = derive(module, suspending_imports(module, arguments[2]))
            with open(arguments[3], 'w') as file:
                file.writelines(readable(name) + '\n' for name in names)
            return 0
        if len(arguments) == 4 and arguments[0] == 'check':
            with open(arguments[3]) as file:
                listed = {line.rstrip('\n') for line in file}
            check(Module(arguments[1]), Module(arguments[2]), listed)
            return 0
    except Unknown as error:
        print(f'asyncify_functions: {error}', file=sys.stderr)
        return 1
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
