// Makes the program's six stroke fonts from the Hershey fonts:
//   norlu_fontconv [--preview fonts.png] [hershey-dir] [out-dir]
// hershey-dir defaults to /usr/share/hershey-fonts (Debian's hershey-fonts-data),
// out-dir to the current folder.

#include "Glyphen.h"
#include "Hershey.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <cstdio>

namespace {

// The faces, in the order the program loads them.
const Schnitt Schnitte[] = {
    {"Standard", "futural.jhf", 0, 0},  // simplex sans
    {"Bangkok", "timesr.jhf", 0, 0},    // complex serif
    {"Draft", "rowmans.jhf", 0, 0},     // simplex roman
    {"Outline", "futuram.jhf", 1, 0},   // duplex sans: double strokes
    {"Outl_FT", "rowmand.jhf", 1, 0},   // duplex roman: double strokes
    {"Script", "scripts.jhf", 0, 0.33}, // simplex script
};

// Messages go to stderr, one per line.
void Melden(const QString &s) { std::fprintf(stderr, "%s\n", qPrintable(s)); }

// Paints the table as a grid of 60-pixel cells, 32 per row, under a name line. Each cell shows the
// glyph code, a grey bearing line and the strokes in black.
void VorschauZeichnen(QPainter &p, const GlyphTabelle &tab, int y0, const QString &name)
{
    constexpr double F = 2.0; // pixels per Hershey unit
    constexpr int Zelle = 60, ProZeile = 32;
    p.setPen(Qt::darkBlue);
    p.drawText(4, y0 + 14, name);
    int i = 0;
    for (const auto &[code, g] : tab) {
        // The cell comes from the glyph's position in the table, not its code, so gaps between
        // codes leave no empty cells.
        const int zx = (i % ProZeile) * Zelle, zy = y0 + 20 + (i / ProZeile) * Zelle;
        ++i;
        p.setPen(QColor(200, 200, 200));
        p.drawRect(zx, zy, Zelle, Zelle);
        const double ox = zx + Zelle / 2.0, oy = zy + 30; // glyph centre, y down as in Hershey
        p.drawLine(QPointF(ox + g.Links * F, oy + 9 * F), QPointF(ox + g.Rechts * F, oy + 9 * F));
        p.setPen(QPen(Qt::black, 1.2));
        for (const Strich &s : g.Striche)
            for (size_t k = 1; k < s.size(); ++k)
                p.drawLine(QPointF(ox + s[k - 1].x() * F, oy + s[k - 1].y() * F),
                           QPointF(ox + s[k].x() * F, oy + s[k].y() * F));
        p.setPen(Qt::gray);
        p.drawText(zx + 2, zy + 10, QString::number(code));
    }
}

} // namespace

// Exit code 1 covers every failure: unreadable source, bad .jhf data, a missing glyph for
// composition, too many strokes, an unwritable font file or preview.
int main(int argc, char *argv[])
{
    // Never shows a window; the preview only paints into a picture.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QString vorschau;
    // --preview is recognised only as the first argument and only with a file name after it.
    if (args.size() >= 2 && args[0] == "--preview") {
        vorschau = args[1];
        args = args.mid(2);
    }
    const QString quelle = args.value(0, "/usr/share/hershey-fonts");
    const QString ziel = args.value(1, ".");
    // The output folder is created if missing; a failure here shows up later as a write error.
    QDir().mkpath(ziel);

    // Keeps a copy of each finished table for the preview, in the same order as Schnitte.
    std::vector<std::pair<QString, GlyphTabelle>> fertig;
    for (const Schnitt &s : Schnitte) {
        QFile f(QDir(quelle).filePath(s.Datei));
        if (!f.open(QIODevice::ReadOnly)) {
            Melden(QString("%1: cannot read %2 (is hershey-fonts-data installed?)").arg(s.Name, f.fileName()));
            return 1;
        }
        QString fehler;
        auto tab = HersheyLesen(f.readAll(), fehler);
        if (!tab) {
            Melden(QString("%1: %2: %3").arg(s.Name, s.Datei, fehler));
            return 1;
        }
        if (!LateinErgaenzen(*tab, s, fehler)) {
            Melden(QString("%1: %2").arg(s.Name, fehler));
            return 1;
        }
        // Stroke joining runs after the Latin-1 glyphs are added, so composed glyphs are limited
        // to MaxStriche as well.
        for (auto &[code, g] : *tab)
            if (!StricheBegrenzen(g)) {
                Melden(QString("%1: glyph %2 has %3 strokes that cannot be joined to %4")
                           .arg(s.Name)
                           .arg(code)
                           .arg(g.Striche.size())
                           .arg(MaxStriche));
                return 1;
            }
        QSaveFile aus(QDir(ziel).filePath(s.Name + ".nuf"));
        // Checks run in order: open, write and commit. QSaveFile writes to a temporary file and
        // replaces the target only on commit, so a failed run leaves any earlier .nuf intact.
        if (!aus.open(QIODevice::WriteOnly) || aus.write(NufText(*tab, s)) < 0 || !aus.commit()) {
            Melden(QString("%1: cannot write %2").arg(s.Name, aus.fileName()));
            return 1;
        }
        fertig.emplace_back(s.Name, *tab);
    }

    if (!vorschau.isEmpty()) {
        // Each face band is 20 pixels of name line, 7 rows of 60-pixel cells (room for 224 glyphs)
        // and a 10-pixel gap.
        constexpr int Hoehe = 20 + 7 * 60 + 10;
        // The extra pixel of width keeps the right border of the 32nd cell, at x 1920, inside the
        // picture.
        QImage bild(32 * 60 + 1, Hoehe * static_cast<int>(fertig.size()), QImage::Format_RGB32);
        bild.fill(Qt::white);
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing);
        int y = 0;
        for (const auto &[name, tab] : fertig) {
            VorschauZeichnen(p, tab, y, name);
            y += Hoehe;
        }
        // Painting is ended before the picture is saved.
        p.end();
        if (!bild.save(vorschau)) {
            Melden("cannot write " + vorschau);
            return 1;
        }
    }
    return 0;
}
