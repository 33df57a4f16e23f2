#!/usr/bin/env bash
# Writes every picture and sound of the application into the folder this script lives in.
# Needs ImageMagick 6 (convert) and sox. Output is byte-for-byte repeatable.
set -euo pipefail

cd "$(dirname "$(readlink -f "$0")")"
export LC_ALL=C

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# No timestamps or colour-management chunks, so that a rerun writes identical files
# and Qt shows the stored values as they are.
png=(-define png:exclude-chunk=bKGD,cHRM,EXIF,gAMA,iCCP,iTXt,sRGB,tEXt,zCCP,zTXt,date,tIME
     -define png:compression-level=9)

# Strips: 255 pixels for 256 slider positions; t runs 0..1 from the first column to the last.
t='(i/(w-1))'

strip() { # name r-expr g-expr b-expr, each in terms of t, 0..1
    convert -size 255x5 xc:black \
        -channel R -fx "$2" -channel G -fx "$3" -channel B -fx "$4" +channel \
        "${png[@]}" PNG24:"$1.png"
}

# HSV strips are made in HSB and converted, so the hue wheel and the saturation ramp are exact.
hsb_strip() { # name h-expr s-expr v-expr
    convert -size 255x5 xc:black \
        -channel R -fx "$2" -channel G -fx "$3" -channel B -fx "$4" +channel \
        -set colorspace HSB -colorspace sRGB \
        "${png[@]}" PNG24:"$1.png"
}

strip RScale0 "$t" 0 0
strip GScale0 0 "$t" 0
strip BScale0 0 0 "$t"
strip CScale0 "1-$t" 1 1
strip MScale0 1 "1-$t" 1
strip YScale0 1 1 "1-$t"
hsb_strip HScale0 "$t" 1 1
hsb_strip SScale0 0 "$t" 1
strip VScale0 "$t" "$t" "$t"
# The editor's opponent axes at mid luminance: a = -127..128 gives (128+a, 128-a, 128+a),
# b gives (128+b, 128+b, 128-b), clamped to a byte.
strip GMScale0 "(1+255*$t)/255" "(255-255*$t)/255" "(1+255*$t)/255"
strip BYScale0 "(1+255*$t)/255" "(1+255*$t)/255" "(255-255*$t)/255"

# Mask of the cube picture: black (opaque) inside the silhouette of the oblique cube.
convert -size 350x300 xc:white -fill black -stroke none \
    -draw "polygon 0,50 100,0 300,0 300,200 200,250 0,250" \
    -alpha off -colorspace Gray -type Grayscale \
    -define png:color-type=0 -define png:bit-depth=8 "${png[@]}" PNG:Mask

# Button faces are drawn at four times their size and scaled down for smooth edges.
face() { # big-image out-name size
    convert "$1" -filter Lanczos -resize "$3x$3" "${png[@]}" PNG32:"$2.png"
}

# Backdrops shared by the image buttons: hover is a light tint, pressed a darker one,
# "armed" marks a switched-on tool.
backdrop() { # out size fill border
    local s=$2 e=$(( $2 - 5 ))
    convert -size "${s}x${s}" xc:none -fill "$3" -stroke "$4" -strokewidth 4 \
        -draw "roundrectangle 4,4 $e,$e 22,22" "$1"
}

on_backdrop() { # out-name size backdrop-kind icon [dx dy]
    local big=$work/$1.png geo="+${5:-0}+${6:-0}"
    case $3 in
        none)    convert -size "$2x$2" xc:none "$big" ;;
        hover)   backdrop "$big" "$2" '#DCE9FA' '#6F9BD6' ;;
        pressed) backdrop "$big" "$2" '#B3C8E8' '#45709F' ;;
        armed)   backdrop "$big" "$2" '#FFE8AA' '#D2962A' ;;
        armedhover) backdrop "$big" "$2" '#FFD877' '#B87800' ;;
    esac
    convert "$big" "$4" -geometry "$geo" -composite "$big"
    face "$big" "$1" $(( $2 / 4 ))
}

# Points along a circular arc, for a polyline: ImageMagick 6 closes stroked arc paths.
arc() { # cx cy r from-degrees to-degrees (clockwise on screen)
    awk -v cx="$1" -v cy="$2" -v r="$3" -v a0="$4" -v a1="$5" 'BEGIN {
        for (k = 0; k <= 48; k++) {
            a = (a0 + (a1 - a0) * k / 48) * atan2(0, -1) / 180
            printf "%.2f,%.2f ", cx + r * cos(a), cy + r * sin(a)
        } }'
}
round_line="stroke-linecap round stroke-linejoin round"

# Speaker: a loudspeaker with waves when speech is on, greyed and struck through when off.
speaker_body() { # out colour
    convert -size 128x128 xc:none -fill "$2" -stroke "$2" -strokewidth 2 -draw "stroke-linejoin round" \
        -draw "rectangle 20,48 42,80" -draw "polygon 42,48 70,24 70,104 42,80" "$1"
}
speaker_body "$work/spk_on.png" '#2F2F2F'
convert "$work/spk_on.png" -fill none -stroke '#1E6FD9' -strokewidth 8 \
    -draw "$round_line polyline $(arc 72 64 16 -50 50)" \
    -draw "$round_line polyline $(arc 72 64 30 -50 50)" \
    -draw "$round_line polyline $(arc 72 64 44 -50 50)" "$work/spk_on.png"
speaker_body "$work/spk_off.png" '#7A7A7A'
convert "$work/spk_off.png" -fill none \
    -stroke white -strokewidth 18 -draw "$round_line line 22,22 106,106" \
    -stroke '#D32F2F' -strokewidth 10 -draw "$round_line line 22,22 106,106" "$work/spk_off.png"
on_backdrop Speaker0 128 none "$work/spk_on.png"
on_backdrop Speaker01 128 hover "$work/spk_on.png"
on_backdrop Speaker1 128 none "$work/spk_off.png"
on_backdrop Speaker11 128 hover "$work/spk_off.png"

# A hue/saturation wheel, white at the centre, with a dark rim.
wheel() { # out size radius rim-width
    local c=$(( $2 / 2 )) r=$3
    convert -size "$2x$2" xc:black \
        -channel R -fx "atan2(j-$c,i-$c)/(2*pi)+0.5" \
        -channel G -fx "min(1,hypot(i-$c,j-$c)/$r)" \
        -channel B -fx 1 +channel \
        -set colorspace HSB -colorspace sRGB "$work/wheel_rgb.png"
    convert -size "$2x$2" xc:black -fill white -draw "circle $c,$c $c,$(( c - r ))" "$work/wheel_mask.png"
    convert "$work/wheel_rgb.png" "$work/wheel_mask.png" -alpha off -compose CopyOpacity -composite \
        -fill none -stroke '#4A4A4A' -strokewidth "$4" -draw "circle $c,$c $c,$(( c - r ))" "$1"
}

# Colour panel: the wheel.
wheel "$work/wheel.png" 144 54 4
convert "$work/wheel.png" -modulate 88 "$work/wheel_dark.png"
on_backdrop ColorPiker0 144 none "$work/wheel.png"
on_backdrop ColorPiker1 144 hover "$work/wheel.png"
on_backdrop ColorPikerB 144 pressed "$work/wheel_dark.png" 4 4

# Reset: an anticlockwise circular arrow.
convert -size 128x128 xc:none -fill none -stroke '#1F5FAF' -strokewidth 13 \
    -draw "$round_line polyline $(arc 64 68 34 -10 270)" \
    -stroke none -fill '#1F5FAF' -draw "polygon 56,12 56,56 90,34" \
    -flop "$work/reset.png"
convert "$work/reset.png" -modulate 85 "$work/reset_dark.png"
on_backdrop Reset0 128 none "$work/reset.png"
on_backdrop Reset1 128 hover "$work/reset.png"
on_backdrop ResetB 128 pressed "$work/reset_dark.png" 4 4

# Eyedropper: drawn upright, then tilted so the bulb is top right and the tip bottom left.
# Switched on it is filled and drips; switched off it is grey and empty.
pipette() { # out bulb-colour liquid(yes/no)
    local liquid=()
    [[ $3 == yes ]] && liquid=(-stroke none -fill '#1E88E5' -draw "rectangle 54,60 66,91"
                               -draw "polygon 54,92 66,92 61,106 59,106")
    convert -size 120x120 xc:none -draw "stroke-linejoin round" \
        -fill "$2" -stroke '#2A2A2A' -strokewidth 3 -draw "roundrectangle 49,4 71,36 11,11" \
        -fill '#3C3C3C' -draw "rectangle 43,34 77,43" \
        -fill '#F4F8FB' -draw "rectangle 52,43 68,92" \
        -draw "polygon 52,92 68,92 62,110 58,110" \
        "${liquid[@]}" \
        -background none -virtual-pixel transparent -distort SRT 45 "$1"
    if [[ $3 == yes ]]; then
        convert "$1" -fill '#1E88E5' -stroke '#0D5CA8' -strokewidth 2 \
            -draw "path 'M 16,92 C 10,102 12,110 18,110 C 24,110 26,102 16,92 Z'" "$1"
    fi
}
pipette "$work/spoit_on.png" '#C62828' yes
pipette "$work/spoit_off.png" '#8A8A8A' no
on_backdrop Spoit0 120 armed "$work/spoit_on.png"
on_backdrop Spoit01 120 armedhover "$work/spoit_on.png"
on_backdrop Spoit1 120 none "$work/spoit_off.png"
on_backdrop Spoit11 120 hover "$work/spoit_off.png"

# Blank for the eyedropper's close-up view.
convert -size 50x50 xc:none "${png[@]}" PNG32:empty.png

# The program's icon for the desktop: the colour wheel with a picked swatch in front, drawn
# large once and scaled to each size that desktops ask for.
wheel "$work/tintwell.png" 512 216 14
convert "$work/tintwell.png" \
    -fill '#C62828' -stroke white -strokewidth 20 -draw "roundrectangle 276,276 476,476 36,36" \
    -fill none -stroke '#2A2A2A' -strokewidth 8 -draw "roundrectangle 262,262 490,490 46,46" \
    "$work/tintwell.png"
# Guidebrows' icon, in the same hand: a page of text with a question mark in front.
convert -size 512x512 xc:none -draw "$round_line" \
    -fill '#F4F8FB' -stroke '#4A4A4A' -strokewidth 14 -draw "roundrectangle 64,24 384,440 28,28" \
    -fill none -stroke '#8FA3BA' -strokewidth 18 \
    -draw "line 120,100 328,100" -draw "line 120,160 328,160" -draw "line 120,220 296,220" \
    -draw "line 120,280 232,280" -draw "line 120,340 200,340" \
    -fill '#1E6FD9' -stroke white -strokewidth 20 -draw "circle 376,376 376,264" \
    -fill none -stroke '#2A2A2A' -strokewidth 8 -draw "circle 376,376 376,250" \
    -stroke white -strokewidth 26 -draw "$round_line polyline $(arc 376 330 42 180 450) 376,398" \
    -stroke none -fill white -draw "circle 376,434 376,450" \
    "$work/guidebrows.png"
mkdir -p icons
for name in tintwell guidebrows; do
    for size in 16 24 32 48 64 128 256; do
        convert "$work/$name.png" -filter Lanczos -resize "${size}x${size}" "${png[@]}" PNG32:"icons/$name-$size.png"
    done
done

# Sounds: 16-bit mono 44.1 kHz; -R keeps sox's noise repeatable, and no comment chunk is written.
snd=(-r 44100 -c 1 -b 16 -e signed-integer)
sox -R -n "${snd[@]}" -t aiff --comment "" Click.aiff \
    synth 0.04 brownnoise synth 0.04 sine mix 1800 \
    fade h 0.0005 0.04 0.038 fade h 0 0.04 0.03 gain -n -4

# Two rising notes (B5, then E6 70 ms later) that overlap a little as the first dies away.
sox -R -n "${snd[@]}" "$work/tone1.wav" synth 0.1 sine 987.77 \
    fade h 0.003 0.1 0.09 fade h 0 0.1 0.07
sox -R -n "${snd[@]}" "$work/tone2.wav" synth 0.13 sine 1318.5 \
    fade h 0.003 0.13 0.12 fade h 0 0.13 0.1 pad 0.07 0
sox -R -m "$work/tone1.wav" "$work/tone2.wav" "${snd[@]}" -t aiff --comment "" Regist.aiff \
    trim 0 0.2 gain -n -4

sox -R -n "${snd[@]}" -t wav --comment "" Drip.wav \
    synth 0.15 sine 420/1700 \
    fade h 0.002 0.15 0.145 fade h 0 0.15 0.12 fade h 0 0.15 0.09 gain -n -3
