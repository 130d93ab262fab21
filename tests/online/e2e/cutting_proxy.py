#!/usr/bin/python3
"""A TCP proxy of the online tests between one device and the broker, on 127.0.0.1: it
forwards both ways until SIGUSR1, which cuts every connection and turns new ones away (as a
lost network would), until SIGUSR2 forwards again. Given a delay, it holds the broker's first
answer on each connection (its CONNACK) that many seconds, as a broker far away or busy would.

    cutting_proxy.py LISTEN_PORT BROKER_PORT [FIRST_ANSWER_DELAY_SECONDS]

It prints "ready" once it listens."""

import asyncio
import signal
import sys


async def main(listen_port: int, broker_port: int, first_answer_delay: float) -> None:
    cut = False
    open_writers: set[asyncio.StreamWriter] = set()

    def cut_all() -> None:
        nonlocal cut
        cut = True
        for writer in list(open_writers):
            writer.close()

    def resume() -> None:
        nonlocal cut
        cut = False

    async def pipe(reader: asyncio.StreamReader, writer: asyncio.StreamWriter, delay: float = 0) -> None:
        try:
            while data := await reader.read(65536):
                await asyncio.sleep(delay)
                delay = 0
                writer.write(data)
                await writer.drain()
        except (ConnectionError, OSError):
            pass
        finally:
            writer.close()

    async def serve(reader: asyncio.StreamReader, writer: asyncio.StreamWriter) -> None:
        if cut:
            writer.close()
            return
        try:
            broker_reader, broker_writer = await asyncio.open_connection("127.0.0.1", broker_port)
        except OSError:
            writer.close()
            return
        open_writers.update((writer, broker_writer))
        await asyncio.gather(pipe(reader, broker_writer), pipe(broker_reader, writer, first_answer_delay))
        open_writers.difference_update((writer, broker_writer))

    loop = asyncio.get_running_loop()
    loop.add_signal_handler(signal.SIGUSR1, cut_all)
    loop.add_signal_handler(signal.SIGUSR2, resume)
    server = await asyncio.start_server(serve, "127.0.0.1", listen_port)
    print("ready", flush=True)
    async with server:
        await server.serve_forever()


if __name__ == "__main__":
    asyncio.run(main(int(sys.argv[1]), int(sys.argv[2]), float(sys.argv[3]) if len(sys.argv) > 3 else 0))
