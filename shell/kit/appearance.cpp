// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#include "shell/kit/appearance.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QLibraryInfo>
#include <QTranslator>
#include <QWidget>

#include "shell/pictures/pictures.h"
#include "shell/style/classic_style.h"
#include "shell/style/readable_colour.h"

namespace zelmo {
namespace {

bool webdingsLoaded = false;

// The folder of Tahoma and Webdings: set at build time, or in the environment,
// where a test names an empty one to draw without them.
QString fontsFolder()
{
    const QString chosen = qEnvironmentVariable("ZELMO_FONTS_DIR");
    return chosen.isEmpty() ? QStringLiteral(ZELMO_FONTS_DIR) : chosen;
}

// Design family -> installed family, and Qt's list of families, filled on
// first use and emptied when fonts are added. Made on first use, so that
// loading the library runs no constructor.
struct KnownFamilies {
    QHash<QString, QString> resolved;
    QStringList installed;
};

KnownFamilies& families()
{
    static KnownFamilies families;
    return families;
}

// Stand-ins for the design's families, the closest first: a free metric twin,
// then the narrowest families whose widths come nearest, measured on the forms'
// own texts at their sizes. Against Tahoma, Liberation Sans (and its twin Arimo)
// draws them 0-3% wider, DejaVu Sans Condensed 2-4%, DejaVu Sans 14%; against
// Times New Roman, DejaVu Serif Condensed 10-17%. Liberation Sans draws Comic
// Sans MS's texts as wide as URW Gothic does, which is as round; Comic Neue has
// no Cyrillic. Bookman's widths lie between DejaVu Serif Condensed's and DejaVu
// Serif's. fonts-urw-base35 installs each URW face twice, as OpenType (foundry
// UKWN) and as Type 1 (foundry urw); a Type 1 face is parsed whole when it is
// opened (6M instructions at start-up), so the OpenType one comes first.
const QHash<QString, QStringList>& standIns()
{
    static const QHash<QString, QStringList> table = [] {
        const QString liberationSans = QStringLiteral("Liberation Sans"), arimo = QStringLiteral("Arimo");
        const QString sansCondensed = QStringLiteral("DejaVu Sans Condensed"), sans = QStringLiteral("DejaVu Sans");
        const QString serifCondensed = QStringLiteral("DejaVu Serif Condensed"), serif = QStringLiteral("DejaVu Serif");
        return QHash<QString, QStringList>{
            {QStringLiteral("Tahoma"), {liberationSans, arimo, sansCondensed, sans}},
            {QStringLiteral("Times New Roman"), {QStringLiteral("Liberation Serif"), QStringLiteral("Tinos"), serifCondensed, serif}},
            {QStringLiteral("Comic Sans MS"),
             {QStringLiteral("URW Gothic [UKWN]"), QStringLiteral("URW Gothic"), liberationSans, arimo, sansCondensed, sans}},
            {QStringLiteral("Bookman Old Style"),
             {QStringLiteral("URW Bookman [UKWN]"), QStringLiteral("URW Bookman"), QStringLiteral("TeX Gyre Bonum"), serifCondensed,
              serif, QStringLiteral("Liberation Serif")}},
        };
    }();
    return table;
}

// Qt's own palette where no desktop theme gives one, written out: under a
// desktop theme even a new Fusion style's standard palette is the theme's.
QPalette toolkitLightPalette()
{
    const QColor window(0xef, 0xef, 0xef), disabledText(0xbe, 0xbe, 0xbe);
    QPalette light(Qt::black, window, Qt::white, QColor(0x9f, 0x9f, 0x9f), QColor(0xb8, 0xb8, 0xb8), Qt::black, Qt::white,
                   Qt::white, window);
    light.setColor(QPalette::Midlight, QColor(0xca, 0xca, 0xca));
    light.setColor(QPalette::Shadow, QColor(0x76, 0x76, 0x76));
    light.setColor(QPalette::Highlight, QColor(0x30, 0x8c, 0xc6));
    light.setColor(QPalette::HighlightedText, Qt::white);
    light.setColor(QPalette::Link, Qt::blue);
    light.setColor(QPalette::LinkVisited, Qt::magenta);
    light.setColor(QPalette::AlternateBase, QColor(0xf7, 0xf7, 0xf7));
    light.setColor(QPalette::ToolTipBase, QColor(0xff, 0xff, 0xdc));
    light.setColor(QPalette::ToolTipText, Qt::black);
    light.setColor(QPalette::PlaceholderText, QColor(0, 0, 0, 0x80));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::Dark})
        light.setColor(QPalette::Disabled, role, disabledText);
    light.setColor(QPalette::Disabled, QPalette::Base, window);
    light.setColor(QPalette::Disabled, QPalette::Shadow, QColor(0xb1, 0xb1, 0xb1));
    light.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0x91, 0x91, 0x91));
    return light;
}

} // namespace

void installAppearance(QApplication& app)
{
    // The classic Windows look draws what the forms were made with: solid faces in
    // the palette's button colour, raised 3-D buttons, sunken boxes and circles.
    QApplication::setStyle(new ClassicStyle);
    // The forms' fonts and the style's circles and bars keep to the forms:
    // a point is 4/3 of a form's pixel, as on the desktop the forms were made
    // for, and the device pixel ratio alone scales them all. On a desktop that
    // enlarges fonts without scaling windows, the text outgrew the forms' boxes.
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
    installFonts();
    // Qt's own texts in Russian: the message boxes' buttons, the text boxes' edit menu.
    auto* qtTexts = new QTranslator(&app);
    if (qtTexts->load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtTexts);
}

void installFonts()
{
    const QDir folder(fontsFolder());
    // Not Wine's tahomabd.ttf: it draws Cyrillic at regular weight, badly spaced.
    QFontDatabase::addApplicationFont(folder.filePath(QStringLiteral("tahoma.ttf")));
    webdingsLoaded = QFontDatabase::addApplicationFont(folder.filePath(QStringLiteral("webdings.ttf"))) >= 0
        || QFontDatabase::hasFamily(QStringLiteral("Webdings"));
    families().resolved.clear();
    families().installed.clear();
}

bool hasWebdings()
{
    return webdingsLoaded;
}

QString resolvedFamily(const QString& family)
{
    QHash<QString, QString>& resolvedFamilies = families().resolved;
    QStringList& installedFamilies = families().installed;
    auto it = resolvedFamilies.find(family);
    if (it != resolvedFamilies.end())
        return *it;
    // Qt's own list, where a family that several foundries make is named
    // "Family [foundry]"; the plain name is added for those. hasFamily() would
    // run fontconfig's alias rules on each name.
    if (installedFamilies.isEmpty()) {
        for (const QString& name : QFontDatabase::families()) {
            installedFamilies << name;
            if (name.contains(QLatin1String(" [")))
                installedFamilies << name.section(QLatin1String(" ["), 0, 0);
        }
    }
    QString result = family;
    if (!installedFamilies.contains(family)) {
        for (const QString& twin : standIns().value(family)) {
            if (installedFamilies.contains(twin)) {
                result = twin;
                break;
            }
        }
    }
    resolvedFamilies.insert(family, result);
    return result;
}

QString resolvedFamily(const QString& family, int weight)
{
    // Bold Tahoma comes from DejaVu Sans Condensed Bold: as wide as Tahoma Bold,
    // of the same family of shapes, with a real Cyrillic bold.
    static const QString boldTahoma = QStringLiteral("DejaVu Sans Condensed");
    QString resolved = resolvedFamily(family); // also lists the installed families
    if (weight >= QFont::DemiBold && family == QLatin1String("Tahoma") && families().installed.contains(boldTahoma))
        return boldTahoma;
    return resolved;
}

QFont formFont(const QString& family, qreal points, int weight)
{
    // Asking Qt for a family it lacks costs a fontconfig fallback search for
    // every font, so the installed family is named instead.
    QFont font(resolvedFamily(family, weight));

    // In the forms' own pixels, whatever the font DPI: see installAppearance.
    font.setPixelSize(qRound(points * 4 / 3));
    font.setWeight(static_cast<QFont::Weight>(weight));
    return font;
}

QFont fontToFit(const QFont& font, const QString& text, QSizeF room, bool wrap)
{
    QFont fitted = font;
    for (int pixels = font.pixelSize(); pixels > 1; --pixels) {
        fitted.setPixelSize(pixels);
        const QFontMetricsF metrics(fitted);
        const QSizeF needed = wrap ? metrics.boundingRect(QRectF(QPointF(), room), Qt::TextWordWrap, text).size()
                                   : QSizeF(metrics.horizontalAdvance(text), metrics.height());
        if (needed.width() <= room.width() && needed.height() <= room.height())
            break;
    }
    return fitted;
}

bool isDarkPalette(const QPalette& palette)
{
    return palette.color(QPalette::WindowText).lightness() > palette.color(QPalette::Window).lightness()
        || palette.color(QPalette::Text).lightness() > palette.color(QPalette::Base).lightness();
}

QPalette formPalette(const QPalette& desktop)
{
    QPalette palette = isDarkPalette(desktop) ? toolkitLightPalette() : desktop;
    // The entry is selected after each guess: its text never vanishes into the
    // selection, as white text would under a white highlight.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        const QColor selected = palette.color(group, QPalette::HighlightedText);
        const QColor readable = readableOn(selected, palette.color(group, QPalette::Highlight));
        if (readable != selected)
            palette.setColor(group, QPalette::HighlightedText, readable);
    }
    return palette;
}

void setColours(QWidget* widget, const QColor& text, const QColor& background)
{
    QPalette palette = widget->palette();
    // The disabled group keeps the style's own text colour: disabled boxes draw greyed.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        palette.setColor(QPalette::Active, role, text);
        palette.setColor(QPalette::Inactive, role, text);
    }
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Button, QPalette::Base})
        palette.setColor(role, background);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QIcon programIcon()
{
    static const QIcon icon = pictureIcon({pictures::programIcon});
    return icon;
}

QIcon sunIcon()
{
    static const QIcon icon = pictureIcon({pictures::sunIcon, pictures::sunIcon16});
    return icon;
}

QCursor screenCursor()
{
    static const QCursor cursor = pictureCursor(pictures::screenCursor, {0, 0});
    return cursor;
}

QCursor linkCursor()
{
    static const QCursor cursor = pictureCursor(pictures::linkCursor, {12, 1});
    return cursor;
}

} // namespace zelmo
