#!/bin/sh
# Writes the drawing fixtures of the import tests into this folder. Needs
# Debian's python3-ezdxf, gnuplot-nox and plotutils; the files are committed,
# so the tests do not need these programs.
set -eu
cd "$(dirname "$0")"

/usr/bin/python3 dxf_erzeugen.py .

# gnuplot's hpgl terminal: frame, ticks with LB labels, a label, a rectangle
# (2,2)-(8,6) in pen 3 and a line (5,7)-(9,9) in pen 4.
gnuplot <<'GP'
set terminal hpgl
set output 'gnuplot.plt'
unset key
set xrange [0:10]
set yrange [0:10]
set xtics 5
set ytics 5
set label "Norlu" at 2,8
plot '-' with lines, '-' with lines
2 2
8 2
8 6
2 6
2 2
e
5 7
9 9
e
GP

# GNU plotutils' graph as HPGL/1: axes and title drawn as strokes, a rectangle
# (0,0)-(10,5) given as one PA with several pairs, a line (2,7)-(8,9), and
# filled circle markers (WG and CI) at every data point.
printf '0 0\n10 0\n10 5\n0 5\n0 0\n\n2 7\n8 9\n' |
  HPGL_VERSION=1 graph -T hpgl -x 0 10 -y 0 10 -L "Norlu" -S 16 0.03 > plotutils.plt

# Lettering 1 to 2 mm high in the style of a CAD program's plot file. Not
# written by any CAD program: schrift_erzeugen.py makes it with its own small
# stroke font, imitating such a plotter driver's output.
/usr/bin/python3 schrift_erzeugen.py schrift.plt
