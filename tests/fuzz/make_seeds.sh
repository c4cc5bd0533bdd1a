#!/usr/bin/env bash
# Writes the seed corpora of the fuzz targets from the program's real files: every picture of the
# catalogue and the desktop icons, offered as raw bytes and as a file, the four sounds, and a few
# cut ones. The first bytes of each seed choose what the target makes of the rest (FuzzInputs.h).
# Usage: tests/fuzz/make_seeds.sh [build folder holding icons/, default build]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${1:-$root/build}"
drop="$root/tests/fuzz/corpus/drop"
wav="$root/tests/fuzz/corpus/wav"
rm -rf "$drop" "$wav"
mkdir -p "$drop" "$wav"

# seed <file> <prefix as printf escapes> <source> [bytes to keep]
seed() {
  { printf "$2"; if [ -n "${4:-}" ]; then head -c "$4" "$3"; else cat "$3"; fi; } >"$1"
}

# The raw type bit and the suffix number of each kind of picture.
declare -A typeBit=([png]='\x01' [jpg]='\x02' [bmp]='\x04' [gif]='\x08' [ico]='\x00')
declare -A suffix=([png]='\x00' [jpg]='\x01' [bmp]='\x02' [gif]='\x03' [ico]='\x04')

pictures=("$root"/resources/*.{bmp,gif,ico,jpg})
for size in 16 32; do
  png="$build/icons/${size}x${size}/vozarovoza.png"
  [ -f "$png" ] || { echo "missing $png: build the project first" >&2; exit 1; }
  cp "$png" "$build/TitleIcon.$size.png"
  pictures+=("$build/TitleIcon.$size.png")
done
for picture in "${pictures[@]}"; do
  name="$(basename "$picture")"
  ext="${name##*.}"
  [ "$ext" = ico ] || seed "$drop/$name.bytes" "${typeBit[$ext]}\x00\x00" "$picture"
  seed "$drop/$name.file" "\x00\x20${suffix[$ext]}" "$picture"
done

# Cut pictures: half a JPEG, a GIF's first 200 bytes, a BMP's headers and part of its palette,
# an icon's directory only, a PNG that ends inside its first chunk.
seed "$drop/cut-half.jpg.bytes" '\x02\x00\x00' "$root/resources/love4.Picture1.jpg" 13000
seed "$drop/cut-200.gif.bytes" '\x08\x00\x00' "$root/resources/love3.Picture1.gif" 200
seed "$drop/cut-header.bmp.file" '\x00\x20\x02' "$root/resources/Score3.Picture1.bmp" 118
seed "$drop/cut-directory.ico.file" '\x00\x20\x04' "$root/resources/TitleIcon.ico" 22
seed "$drop/cut-60.png.bytes" '\x01\x00\x00' "$build/TitleIcon.32.png" 60
# PNGs that the row reader takes apart from the rest: 16 bits a channel with transparency and
# interlaced, read whole first; two bits a pixel from a palette with transparent entries.
python3 - "$drop" <<'PY'
import struct, sys, zlib
def chunk(kind, data):
    return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))
def png(path, prefix, header, data, extra=b''):
    with open(path, 'wb') as out:
        out.write(prefix + b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + extra +
                  chunk(b'IDAT', zlib.compress(data)) + chunk(b'IEND', b''))
pixel = [struct.pack('>4H', 65535 * i // 4, 20000, 40000 + i, 20000 * i) for i in range(4)]
# a 2 x 2 picture in Adam7's passes: (0, 0) in the first, (1, 0) in the sixth, the second row in the seventh
interlaced = b'\0' + pixel[0] + b'\0' + pixel[1] + b'\0' + pixel[2] + pixel[3]
header = struct.pack('>IIBBBBB', 2, 2, 16, 6, 0, 0, 1)
png(sys.argv[1] + '/interlaced16.png.bytes', b'\x01\x00\x08', header, interlaced)
png(sys.argv[1] + '/interlaced16.png.file', b'\x00\x20\x00', header, interlaced)
palette = chunk(b'PLTE', bytes([255, 0, 0, 0, 255, 0, 0, 0, 255, 9, 9, 9])) + chunk(b'tRNS', bytes([0, 128, 255]))
png(sys.argv[1] + '/palette2.png.bytes', b'\x01\x00\x08', struct.pack('>IIBBBBB', 4, 1, 2, 3, 0, 0, 0),
    b'\0' + bytes([0b00011011]), palette)
PY
# No picture anywhere: a pipe, a folder, a missing file, a remote URL and a file on another host;
# a picture file that vanishes between hover and drop.
printf '\x30\x1f\x05not a picture' >"$drop/nothing-to-take"
seed "$drop/vanishing.jpg" '\x00\x60\x01' "$root/resources/love1.seq6.jpg"
# Picture objects of 4096 x 1 and 4097 x 1.
printf '\x40\x00\x00\x03' >"$drop/object-4096"
printf '\x40\x00\x00\x05' >"$drop/object-4097"
rm -f "$build"/TitleIcon.*.png

for sound in "$root"/resources/sounds/*.wav; do
  seed "$wav/$(basename "$sound")" '\x00' "$sound"
done
seed "$wav/cut-header.wav" '\x00' "$root/resources/sounds/think.wav" 44
seed "$wav/cut-samples.wav" '\x00' "$root/resources/sounds/think.wav" 1001
seed "$wav/cut-format.wav" '\x00' "$root/resources/sounds/bubbles.wav" 30
seed "$wav/linked.wav" '\x04' "$root/resources/sounds/appl.wav"
printf '\x01' >"$wav/nothing"
printf '\x02' >"$wav/folder"
printf '\x03' >"$wav/pipe"
printf '\x07' >"$wav/linked-pipe"
