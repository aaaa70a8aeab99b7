"""bench.py DOS_PROGRAM TERMINAL_PROGRAM BIND: measures one document's programs against their limits."""

import fcntl, os, re, select, signal, statistics, struct, subprocess, sys, tempfile, termios, time

import unicorn
from unicorn import x86_const as x86

dos_path, terminal_path, bind_path = sys.argv[1:]
program = open(dos_path, "rb").read()
shortfalls = 0


def report(name, value, limit, detail=""):
    global shortfalls
    shortfalls += value > limit
    verdict = "" if value <= limit else "  TOO HIGH"
    print(f"  {name:<44}{round(value, 2):>7}  at most {limit:<6}{detail}{verdict}")


def emulate(keys, tail=b""):
    """Runs the DOS program. Gives the instructions that each byte of the keys led to, with each
    round of a repeated string instruction counted, and what went to the printer."""
    segment, keys, counts, printed = 0x1000, list(keys), [0], bytearray()
    cpu = unicorn.Uc(unicorn.UC_ARCH_X86, unicorn.UC_MODE_16)
    cpu.mem_map(0, 0x100000)
    cpu.mem_write(segment * 16 + 0x80, bytes([len(tail)]) + tail + b"\r")
    cpu.mem_write(segment * 16 + 0x100, program[64:])
    for register in (x86.UC_X86_REG_CS, x86.UC_X86_REG_DS, x86.UC_X86_REG_ES, x86.UC_X86_REG_SS):
        cpu.reg_write(register, segment)
    cpu.reg_write(x86.UC_X86_REG_SP, 0xFFFE)

    def count(*_):
        counts[-1] += 1

    def serve(_cpu, vector, _):
        function = cpu.reg_read(x86.UC_X86_REG_AH) if vector == 0x21 else None
        if function == 0x4C or (function == 0x0B and not keys):
            cpu.emu_stop()
        elif function == 0x0B:
            cpu.reg_write(x86.UC_X86_REG_AL, 0xFF)
        elif function in (0x07, 0x08):
            cpu.reg_write(x86.UC_X86_REG_AL, keys.pop(0))
            counts.append(0)
        elif function == 0x40:
            size, offset = cpu.reg_read(x86.UC_X86_REG_CX), cpu.reg_read(x86.UC_X86_REG_DX)
            if cpu.reg_read(x86.UC_X86_REG_BX) == 4:
                printed.extend(cpu.mem_read(segment * 16 + offset, size))
            cpu.reg_write(x86.UC_X86_REG_AX, size)
            cpu.reg_write(x86.UC_X86_REG_EFLAGS, cpu.reg_read(x86.UC_X86_REG_EFLAGS) & ~1)

    cpu.hook_add(unicorn.UC_HOOK_CODE, count)
    cpu.hook_add(unicorn.UC_HOOK_INTR, serve)
    cpu.hook_add(unicorn.UC_HOOK_INSN, lambda *_: 0xFF, None, 1, 0, x86.UC_X86_INS_IN)
    cpu.emu_start(segment * 16 + 0x100, 0)
    return counts[1:], bytes(printed)


def measure_dos(lines):
    text_bytes = sum(map(len, lines))
    print(f"DOS: {os.path.basename(dos_path)}, {len(lines)} lines, {text_bytes} bytes of text")
    report("bytes of the viewer", len(program) - text_bytes - len(lines), 8192)
    room = re.search(rb"room for (\d+)", subprocess.check_output([bind_path, "--help"]))[1]
    print(f"  {'bytes of room for a document':<44}{int(room):>7}")

    pages = [sum(map(len, lines[top : top + 24])) for top in range(24, len(lines) - 23, 24)]
    counts = emulate(b"\0\x51" * len(pages))[0][1::2]
    worst = max(count / size for count, size in zip(counts, pages))
    report("instructions a byte, worst full page drawn", worst, 24, f"mean {sum(counts) / sum(pages):.2f}")
    for word in (b"zebra", b"thereabouts", b" the zebra"):  # from rare to common beginnings
        assert not any(word in line.lower() for line in lines)
        scan = emulate(b"f" + word + b"\r")[0][-1]  # the page drawn afterwards included
        report(f'instructions a byte, missing "{word.decode()}"', scan / text_bytes, 12)


def read_screen(terminal, start, silence=0.005):
    """Reads until the output has ended. Gives the time to its last byte, and the bytes."""
    output, last = b"", start
    while select.select([terminal], [], [], silence if len(output) > 500 else 5)[0]:
        output += os.read(terminal, 65536)
        last = time.perf_counter()
    assert len(output) > 500, "no page came"
    return last - start, output


def cpu_nanoseconds(pid):
    return int(open(f"/proc/{pid}/schedstat").read().split()[0])


def session(command, page_down, pages, idle_seconds=0):
    terminal, slave = os.openpty()
    fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("4H", 25, 80, 0, 0))
    streams = [(os.POSIX_SPAWN_OPEN, stream, os.ttyname(slave), os.O_RDWR, 0) for stream in range(3)]
    environment = {"TERM": "xterm-256color", "LANG": "C.UTF-8", "LESSHISTFILE": "-"}
    start = time.perf_counter()
    pid = os.posix_spawnp(command[0], command, environment, file_actions=streams, setsid=True)
    figures = {"first": read_screen(terminal, start)[0]}
    turns = []
    for _ in range(pages):
        start = time.perf_counter()
        os.write(terminal, page_down)
        turns.append(read_screen(terminal, start))
    figures["turn"] = statistics.median(seconds for seconds, _ in turns)
    figures["bytes"] = statistics.mean(len(output) for _, output in turns)
    figures["memory"] = int(re.search(r"VmRSS:\s*(\d+)", open(f"/proc/{pid}/status").read())[1])
    before = cpu_nanoseconds(pid)
    time.sleep(idle_seconds)
    figures["idle"] = cpu_nanoseconds(pid) - before
    os.kill(pid, signal.SIGKILL)
    os.waitpid(pid, 0)
    os.close(terminal)
    os.close(slave)
    return figures


def measure_terminal(lines, rounds=40):
    print(f"Terminal: {os.path.basename(terminal_path)} over less, 80x25, medians of {rounds} runs")
    pages = len(lines) // 24 - 1
    with tempfile.NamedTemporaryFile() as text:
        text.write(b"".join(line.replace(b"\0", b" ") + b"\n" for line in lines))
        text.flush()
        commands = [terminal_path], ["less", text.name]
        runs = [[session(command, b"\33[6~", pages) for command in commands] for _ in range(rounds)]
    for name, key, scale, unit in (
        ("time to the first page", "first", 1e6, "µs"),
        ("time for a page-down", "turn", 1e6, "µs"),
        ("bytes for a page-down", "bytes", 1, "bytes"),
        ("resident memory", "memory", 1, "KiB"),
    ):
        ours, theirs = (statistics.median(run[side][key] for run in runs) * scale for side in (0, 1))
        report(name, ours / theirs, 1, f"{ours:.0f} / {theirs:.0f} {unit}")
    report("CPU in 2 idle seconds, ns", session(commands[0], b"\33[6~", 1, 2)["idle"], 0)


document = emulate(b"y", b" /h")[1].split(b"\r\n")[:-1]
measure_dos(document)
measure_terminal(document)
sys.exit(shortfalls > 0)
