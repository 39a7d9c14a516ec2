#!/usr/bin/env python3
"""Derives the small program fixtures of tests/fixtures from the real stored dump.

The derived files let tests check fingerprints against bytes that were produced
without any of Orvane's own code: the 7-in-8 packing here is written from the
synth's documented bit order (least significant bits first), and the digests it
prints come from hashlib.

Run from the repository root:  python3 tools/derive_program_fixtures.py
It rewrites the derived files and prints the SHA-256 of every hashed range.
"""

import hashlib
import pathlib

FIXTURES = pathlib.Path(__file__).resolve().parent.parent / "tests" / "fixtures"
SOURCE = FIXTURES / "a6-program-user-000.syx"
HEADER = bytes([0xF0, 0x00, 0x00, 0x0E, 0x1D])
PACKED_LENGTH = 2341
PAYLOAD_LENGTH = 2048
NAME_RANGE = slice(2, 18)


def unpack(packed: bytes) -> bytes:
    bits = 0
    count = 0
    out = bytearray()
    for b in packed:
        bits |= (b & 0x7F) << count
        count += 7
        while count >= 8:
            out.append(bits & 0xFF)
            bits >>= 8
            count -= 8
    return bytes(out)


def pack(data: bytes) -> bytes:
    bits = 0
    count = 0
    out = bytearray()
    for b in data:
        bits |= b << count
        count += 8
        while count >= 7:
            out.append(bits & 0x7F)
            bits >>= 7
            count -= 7
    if count > 0:
        out.append(bits & 0x7F)
    return bytes(out)


def sha(data: bytes) -> str:
    return hashlib.sha256(data).hexdigest()


def main() -> None:
    message = SOURCE.read_bytes()
    assert len(message) == 2350 and message[:6] == HEADER + b"\x00" and message[-1] == 0xF7
    packed = message[8:-1]
    assert len(packed) == PACKED_LENGTH

    # The packed body carries 2341 * 7 = 16387 bits: three more than 2048 bytes.
    payload = unpack(packed)[:PAYLOAD_LENGTH]
    assert payload[:2] == b"\xA6\x0A"
    assert pack(payload) == packed, "packing does not round-trip the real dump"

    neutral = bytearray(payload)
    neutral[NAME_RANGE] = b" " * 16

    renamed_payload = bytearray(payload)
    renamed_payload[NAME_RANGE] = b"Renamed Program "
    renamed_packed = pack(bytes(renamed_payload))
    renamed = HEADER + bytes([0x00, message[6], message[7]]) + renamed_packed + b"\xF7"

    edit_buffer = HEADER + bytes([0x02, 0x10]) + packed + b"\xF7"

    (FIXTURES / "a6-program-user-000.payload.bin").write_bytes(payload)
    (FIXTURES / "a6-program-user-000-renamed.syx").write_bytes(renamed)
    (FIXTURES / "a6-program-user-000-edit-buffer.syx").write_bytes(edit_buffer)

    print("name:", payload[NAME_RANGE].decode("ascii"))
    print("stored dump      payload      ", sha(payload))
    print("stored dump      name-neutral ", sha(bytes(neutral)))
    print("stored dump      packed       ", sha(packed))
    print("stored dump      message      ", sha(message))
    print("renamed dump     payload      ", sha(bytes(renamed_payload)))
    print("renamed dump     packed       ", sha(renamed_packed))
    print("renamed dump     message      ", sha(renamed))
    print("edit-buffer dump message      ", sha(edit_buffer))


if __name__ == "__main__":
    main()
