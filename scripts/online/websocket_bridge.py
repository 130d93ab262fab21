#!/usr/bin/python3
"""Carries MQTT over WebSocket to a broker's plain TCP listener, on this machine only.

Debian 12's mosquitto opens its WebSocket listeners on every address of the machine, whatever
address the configuration gives; the pages of `make play-online` and the tests reach the
broker through this bridge instead, which listens on the one address it is given. Each
WebSocket connection (subprotocol "mqtt") gets a TCP connection of its own to the broker, and
the bytes go through unchanged both ways: towards the broker as they come, towards the client
one MQTT packet to a WebSocket message. MQTT lets packets share or split messages, but Paho's
C client (1.3) stalls after a message that holds more than one, such as the answer to a
subscription with the retained messages behind it. Given a certificate and its key, the
bridge speaks TLS (wss://) on its listener.

Usage: websocket_bridge.py LISTEN_HOST LISTEN_PORT BROKER_HOST BROKER_PORT [CERT_FILE KEY_FILE]
"""
import asyncio
import ssl
import sys

import websockets


async def read_packet(reader):
    """The next whole MQTT packet from the broker, or None at the end: its first byte, the
    remaining length in up to four bytes of seven bits, and that many bytes."""
    try:
        packet = bytearray(await reader.readexactly(1))
        length, shift = 0, 0
        for _ in range(4):
            byte = (await reader.readexactly(1))[0]
            packet.append(byte)
            length |= (byte & 0x7F) << shift
            shift += 7
            if byte < 0x80:
                break
        packet += await reader.readexactly(length)
        return bytes(packet)
    except asyncio.IncompleteReadError:
        return None


async def carry(websocket, broker_host, broker_port):
    try:
        reader, writer = await asyncio.open_connection(broker_host, broker_port)
    except OSError:
        await websocket.close(1011, "broker unreachable")
        return

    async def to_broker():
        async for message in websocket:
            if isinstance(message, str):
                message = message.encode()
            writer.write(message)
            await writer.drain()

    async def to_page():
        while packet := await read_packet(reader):
            await websocket.send(packet)

    tasks = [asyncio.ensure_future(to_broker()), asyncio.ensure_future(to_page())]
    try:
        await asyncio.wait(tasks, return_when=asyncio.FIRST_COMPLETED)
    except websockets.ConnectionClosed:
        pass
    finally:
        for task in tasks:
            task.cancel()
        writer.close()
        await websocket.close()


def tls_context(cert_file, key_file):
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(cert_file, key_file)
    return context


async def main(listen_host, listen_port, broker_host, broker_port, tls=None):
    async def handler(websocket, _path=None):
        await carry(websocket, broker_host, broker_port)

    async with websockets.serve(handler, listen_host, listen_port, subprotocols=["mqtt"],
                                max_size=2 ** 20, ping_interval=None, ssl=tls):
        await asyncio.Future()


if __name__ == "__main__":
    if len(sys.argv) not in (5, 7):
        sys.exit(__doc__)
    tls = tls_context(sys.argv[5], sys.argv[6]) if len(sys.argv) == 7 else None
    try:
        asyncio.run(main(sys.argv[1], int(sys.argv[2]), sys.argv[3], int(sys.argv[4]), tls))
    except KeyboardInterrupt:
        pass
