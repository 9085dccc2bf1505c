// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
// The widget kit under the desktop's palettes and fonts: the forms stay
// readable under a dark one or a pale highlight, greyed-out boxes keep their
// hue, every text shows whole whichever stand-in faces are installed, and each
// surface takes its cursor.

#include <QDesktopServices>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QDir>
#include <QSettings>
#include <QStyleFactory>
#include <QTest>

#include <memory>

#include "engine/texts.h"
#include "fakes/game_rig.h"
#include "fakes/url_catcher.h"
#include "shell/kit/appearance.h"
#include "support/drawn.h"
#include "support/names.h"

using namespace zelmo;
using namespace zelmo::drawn;
using fakes::GameRig;

namespace {

// The texts and marks whose colours the desktop's palette names.
enum class Mark { TypedDigits, HistoryRow, PageArrow, Verdict, ChosenDot, ButtonEdge };

// How well one mark reads, from the drawn pixels; a button edge that is not
// raised (light above, dark below) counts as unreadable.
double legibility(GameRig& rig, Mark mark)
{
    auto inside = [](QWidget* control) { return control->rect().adjusted(3, 3, -3, -3); };
    auto grab = [](QWidget* control) { return control->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    rig.window(ScreenId::GameBoard)->show();
    switch (mark) {
    case Mark::TypedDigits: {
        auto* inp = rig.find<QLineEdit>(names::board.entryBox);
        inp->setText(QStringLiteral("1234"));
        inp->deselect();
        return inkContrast(grab(inp), inside(inp).adjusted(0, 0, -40, 0)); // clear of the cursor
    }
    case Mark::HistoryRow: {
        auto* row = rig.find<QLineEdit>(names::board.historyRow(2));
        row->setText(QStringLiteral("5678 - 0; 2"));
        return inkContrast(grab(row), inside(row));
    }
    case Mark::PageArrow: {
        QWidget* arrow = rig.find(names::board.nextPageButton);
        return inkContrast(grab(arrow), inside(arrow));
    }
    case Mark::Verdict: {
        auto* pri = rig.find<QLineEdit>(names::board.verdictBox);
        pri->setText(QStringLiteral("Неправильный ввод"));
        return inkContrast(grab(pri), inside(pri));
    }
    case Mark::ChosenDot: {
        auto centre = [&](const names::Control& name) {
            auto* option = rig.find<QRadioButton>(name);
            QStyleOptionButton styleOption;
            styleOption.initFrom(option);
            const QRectF circle = option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &styleOption, option);
            return pixelAt(grab(option), circle.center());
        };
        return contrast(centre(names::options.fourDigits), centre(names::options.threeDigits));
    }
    case Mark::ButtonEdge: {
        QWidget* button = rig.find(names::board.exitButton);
        const QImage image = grab(button);
        const QColor top = pixelAt(image, {button->width() / 2.0, 0}), bottom = pixelAt(image, {button->width() / 2.0, button->height() - 0.5});
        return top.lightness() > bottom.lightness() ? contrast(top, bottom) : 1.0;
    }
    }
    return 0;
}


QImage grabbed(QWidget* control)
{
    return control->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// How well each text and mark reads as drawn whose colour or ground comes from
// the desktop's palette: the texts in the highlight colour on the menu and the
// about screen, the board's entry (typed, and selected as after a guess), its
// greyed-out verdict and rows on the window-background colour or a fixed one,
// the page arrow, the picture's border and the chosen option's dot.
QList<std::pair<QString, double>> desktopColourMarks(GameRig& rig)
{
    QList<std::pair<QString, double>> marks;
    auto text = [&](const names::Control& name) {
        QWidget* control = rig.find(name);
        // Inside a box's or a button's edge; the whole of a label.
        const int edge = qobject_cast<QLabel*>(control) ? 0 : 3;
        marks.append({QLatin1String(name.label), inkContrast(grabbed(control), control->rect().adjusted(edge, edge, -edge, -edge))});
    };
    for (const names::Control& name : {names::menu.newGameButton, names::menu.optionsButton, names::menu.authorsButton,
                                       names::menu.exitButton, names::about.authors, names::about.mailHeading,
                                       names::about.sitesHeading, names::about.andLabel})
        text(name);
    rig.window(ScreenId::GameBoard)->show();
    rig.find<QLineEdit>(names::board.verdictBox)->setText(QStringLiteral("У вас 1 корова и 2 быка."));
    rig.find<QLineEdit>(names::board.historyRow(1))->setText(QStringLiteral("1234 - 1; 2"));
    rig.find<QLineEdit>(names::board.historyRow(2))->setText(QStringLiteral("5678 - 0; 1"));
    for (const names::Control& name : {names::board.verdictBox, names::board.historyRow(1), names::board.historyRow(2),
                                       names::board.nextPageButton})
        text(name);
    auto* entry = rig.find<QLineEdit>(names::board.entryBox);
    entry->setText(QStringLiteral("1234"));
    entry->deselect();
    const QRect typed = entry->rect().adjusted(3, 3, -40, -3); // clear of the cursor
    marks.append({QStringLiteral("typed digits"), inkContrast(grabbed(entry), typed)});
    entry->selectAll();
    // Within the selection, whose colour is then the commonest.
    const QFontMetrics metrics(entry->font());
    const int left = entry->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x() - metrics.horizontalAdvance(entry->text());
    const QRect selection(left + 1, entry->height() / 2 - metrics.height() / 3, metrics.horizontalAdvance(entry->text()) - 2,
                          2 * metrics.height() / 3);
    marks.append({QStringLiteral("selected digits"), inkContrast(grabbed(entry), selection)});
    QWidget* picture = rig.find(names::board.picture);
    const QColor border = pixelAt(grabbed(picture), {0, picture->height() / 2.0});
    marks.append({QStringLiteral("picture's border"), contrast(border, rig.window(ScreenId::GameBoard)->palette().color(QPalette::Window))});
    marks.append({QStringLiteral("chosen option's dot"), legibility(rig, Mark::ChosenDot)});
    return marks;
}

// Where a text has room in a control, in the control's pixels, and where it
// is laid out: a label's lines in its contents, a button's caption inside its
// raised edge, an option's right of its circle, a frame's caption in its top line.
struct TextLayout {
    QRectF room, text;
};

TextLayout laidOutText(const QWidget* control, const QString& text)
{
    const QFontMetricsF metrics(control->font());
    QRectF room = control->contentsRect();
    int flags = Qt::AlignLeft | Qt::AlignTop;
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        flags = int(label->alignment()) | Qt::TextWordWrap;
    } else if (const auto* option = qobject_cast<const QRadioButton*>(control)) {
        QStyleOptionButton styleOption;
        styleOption.initFrom(option);
        room = option->style()->subElementRect(QStyle::SE_RadioButtonContents, &styleOption, option);
        flags = Qt::AlignLeft | Qt::AlignVCenter;
    } else if (qobject_cast<const QAbstractButton*>(control)) {
        room = QRectF(control->rect()).adjusted(2, 2, -2, -2); // the edge's two lines
        flags = Qt::AlignCenter;
    } else if (qobject_cast<const QGroupBox*>(control)) {
        room = QRectF(control->rect()).adjusted(8, 0, -8, 0);
    }
    // Blanks at the end of a line take no room on the screen.
    QString shown = text;
    while (shown.endsWith(QLatin1Char(' ')))
        shown.chop(1);
    return {room, metrics.boundingRect(room, flags, shown)};
}

// Why a control's text does not show whole on its form, or nothing: laid out
// beyond its room, cut by a frame or the window, or under a control drawn over
// its middle row.
QString cutText(const QWidget* control, const QString& text)
{
    const auto [room, laidOut] = laidOutText(control, text);
    const auto at = [](const QRectF& r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.left(), 0, 'f', 1).arg(r.top(), 0, 'f', 1).arg(r.width(), 0, 'f', 1).arg(r.height(), 0, 'f', 1);
    };
    if (!room.contains(laidOut))
        return QStringLiteral("laid out at %1 in %2").arg(at(laidOut), at(room));
    const qreal middle = laidOut.center().y();
    for (const QWidget* inside = control; !inside->isWindow(); inside = inside->parentWidget()) {
        const QWidget* around = inside->parentWidget();
        const QRectF shown(control->mapFrom(around, QPoint()), around->size());
        if (!shown.contains(laidOut))
            return QStringLiteral("laid out at %1, cut by %2 at %3").arg(at(laidOut), around->objectName(), at(shown));
        const QObjectList& siblings = around->children();
        for (qsizetype i = siblings.indexOf(inside) + 1; i < siblings.size(); ++i) {
            const auto* over = qobject_cast<const QWidget*>(siblings.at(i));
            if (!over || !over->isVisible())
                continue;
            const QRectF covered(control->mapFrom(around, over->pos()), over->size());
            if (covered.top() <= middle && covered.bottom() >= middle && covered.left() < laidOut.right() && covered.right() > laidOut.left())
                return QStringLiteral("laid out at %1, under %2 at %3").arg(at(laidOut), over->objectName(), at(covered));
        }
    }
    return QString();
}

// Every verdict that a game can show: each count and the win after up to 99
// attempts, and the answer to invalid input.
QStringList verdicts()
{
    QStringList texts{QString::fromUtf8(kInvalidInputText.data(), qsizetype(kInvalidInputText.size()))};
    for (std::int16_t digits = 3; digits <= 5; ++digits) {
        for (std::int16_t cows = 0; cows <= digits; ++cows) {
            for (std::int16_t bulls = 0; cows + bulls <= digits; ++bulls) {
                for (std::int16_t attempt : {9, 28, 99})
                    texts << QString::fromStdString(verdictText(cows, bulls, digits, attempt));
            }
        }
    }
    texts.removeDuplicates();
    return texts;
}

} // namespace

class KitTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cursors();
    void darkDesktopPalette_data();
    void darkDesktopPalette();
    void systemColoursReadOnFixedBackgrounds_data();
    void systemColoursReadOnFixedBackgrounds();
    void lightDesktopPaletteIsFollowed();
    void halfDarkPalettesCountAsDark_data();
    void halfDarkPalettesCountAsDark();
    void greyedOutText_data();
    void greyedOutText();
    void standInFaces_data();
    void standInFaces();
    void textsShowWhole_data();
    void textsShowWhole();
    void boardBoxesShowWholeTexts_data();
    void boardBoxesShowWholeTexts();

private:
    fakes::UrlCatcher catcher;
};

void KitTest::initTestCase()
{
    // The e-mail window hands its address over on showing: nothing reaches a real mail program.
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &catcher, "handle");
}

void KitTest::cleanupTestCase()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
}

void KitTest::cursors()
{
    GameRig rig;
    // Once a screen has been drawn: link labels show the hand; every other
    // control the standard pointer; the bare surface the screen cursor.
    for (ScreenId id : {ScreenId::MainMenu, ScreenId::GameBoard, ScreenId::About, ScreenId::Options}) {
        QWidget* window = rig.window(id);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_COMPARE(window->cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(window->cursor().hotSpot(), QPoint(0, 0));
        for (QWidget* child : window->findChildren<QWidget*>()) {
            const bool link = child->inherits("zelmo::LinkLabel");
            if (link) {
                QCOMPARE(child->cursor().shape(), Qt::BitmapCursor);
                QCOMPARE(child->cursor().hotSpot(), QPoint(12, 1));
            } else if (!qobject_cast<QLineEdit*>(child)) {
                QCOMPARE(child->cursor().shape(), Qt::ArrowCursor);
            }
        }
    }
}

void KitTest::darkDesktopPalette_data()
{
    QTest::addColumn<int>("mark");
    QTest::newRow("typed digits in inp") << int(Mark::TypedDigits);
    QTest::newRow("history row 2") << int(Mark::HistoryRow);
    QTest::newRow("page arrow") << int(Mark::PageArrow);
    QTest::newRow("pri's verdict") << int(Mark::Verdict);
    QTest::newRow("chosen option's dot against an unchosen circle") << int(Mark::ChosenDot);
    QTest::newRow("button edges") << int(Mark::ButtonEdge);
}

void KitTest::darkDesktopPalette()
{
    QFETCH(int, mark);
    double standard = 0, dark = 0;
    {
        GameRig rig;
        standard = legibility(rig, Mark(mark));
    }
    {
        DesktopPalette desktop(darkPalette());
        GameRig rig;
        dark = legibility(rig, Mark(mark));
    }
    const QByteArray figures = QByteArray::number(dark, 'f', 1) + ":1 under the dark palette, " + QByteArray::number(standard, 'f', 1)
        + ":1 under the default one";
    QVERIFY2(dark >= 0.8 * standard && dark >= std::min(3.0, standard), figures);
    // The desktop turns dark while the game runs.
    {
        GameRig rig;
        DesktopPalette desktop(darkPalette());
        dark = legibility(rig, Mark(mark));
    }
    QVERIFY2(dark >= 0.8 * standard && dark >= std::min(3.0, standard), QByteArray::number(dark, 'f', 1) + ":1 after turning dark");
    // The light scheme is the toolkit's own, which this test platform gives.
    const QPalette light = formPalette(darkPalette()), toolkit = QApplication::palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const QColor mine = light.color(group, QPalette::ColorRole(role)), own = toolkit.color(group, QPalette::ColorRole(role));
            QVERIFY2(mine.rgba() == own.rgba(), qPrintable(QStringLiteral("group %1 role %2: %3 against %4").arg(group).arg(role).arg(mine.name(QColor::HexArgb), own.name(QColor::HexArgb))));
        }
    }
}

void KitTest::systemColoursReadOnFixedBackgrounds_data()
{
    // Desktop palettes as their themes give them; a missing theme names its package.
    QTest::addColumn<QPalette>("desktop");
    QTest::addColumn<QString>("missing");
    const QPalette toolkit = QApplication::palette();
    QTest::newRow("Qt's own") << toolkit << QString();
    // qt6ct's stock schemes: each role's colour in QPalette's order, per group.
    const QDir schemes(QStringLiteral("/usr/share/qt6ct/colors"));
    const QStringList files = schemes.entryList({QStringLiteral("*.conf")}, QDir::Files);
    if (files.isEmpty())
        QTest::newRow("qt6ct") << toolkit << QStringLiteral("qt6ct");
    for (const QString& file : files) {
        QSettings scheme(schemes.filePath(file), QSettings::IniFormat);
        QPalette palette = toolkit;
        for (auto [group, key] : {std::pair{QPalette::Active, "active_colors"}, {QPalette::Inactive, "inactive_colors"},
                                  {QPalette::Disabled, "disabled_colors"}}) {
            const QStringList colours = scheme.value(QStringLiteral("ColorScheme/") + QLatin1String(key)).toStringList();
            for (qsizetype role = 0; role < colours.size() && role < QPalette::NColorRoles; ++role)
                palette.setColor(group, QPalette::ColorRole(role), QColor(colours[role].trimmed()));
        }
        QTest::addRow("qt6ct %s", qPrintable(QFileInfo(file).baseName())) << palette << QString();
    }
    // adwaita-qt's themes, as their styles give them.
    for (const char* theme : {"Adwaita", "Adwaita-Dark", "Adwaita-HighContrast"}) {
        const std::unique_ptr<QStyle> style(QStyleFactory::create(QLatin1String(theme)));
        QTest::newRow(theme) << (style ? style->standardPalette() : toolkit) << (style ? QString() : QStringLiteral("adwaita-qt6"));
    }
    QPalette white = toolkit, pale = toolkit;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        white.setColor(group, QPalette::Highlight, Qt::white);
        white.setColor(group, QPalette::HighlightedText, Qt::white);
        pale.setColor(group, QPalette::Highlight, QColor(0xff, 0xd0, 0xd0));
    }
    QTest::newRow("a white highlight with white selected text") << white << QString();
    QTest::newRow("a pale highlight") << pale << QString();
}

void KitTest::systemColoursReadOnFixedBackgrounds()
{
    QFETCH(QPalette, desktop);
    QFETCH(QString, missing);
    if (!missing.isEmpty())
        QSKIP(qPrintable(missing + QLatin1String(" is not installed")));
    DesktopPalette scope(desktop);
    GameRig rig;
    // Every text and mark whose colour or ground is the desktop's, as drawn.
    QStringList unreadable;
    for (const auto& [what, contrast] : desktopColourMarks(rig)) {
        if (contrast < 3.0)
            unreadable << QStringLiteral("%1: %2:1").arg(what).arg(contrast, 0, 'f', 2);
    }
    QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QLatin1String(", "))));
    // Greyed-out text is grey at about 3:1. The menu's highlight-coloured
    // buttons, which are never disabled, are drawn in a colour, or read as
    // plain text does.
    for (const names::Control& name : {names::menu.newGameButton, names::menu.optionsButton, names::menu.authorsButton,
                                       names::menu.exitButton}) {
        QWidget* button = rig.find(name);
        const QImage image = grabbed(button);
        const QRect inside = button->rect().adjusted(3, 3, -3, -3);
        const QColor face = button->palette().color(QPalette::Button);
        QColor ink = face;
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x) {
                const QColor here = pixelAt(image, {x + 0.5, y + 0.5});
                if (contrast(here, face) > contrast(ink, face))
                    ink = here;
            }
        }
        const int chroma = std::max({ink.red(), ink.green(), ink.blue()}) - std::min({ink.red(), ink.green(), ink.blue()});
        QVERIFY2(chroma >= 64 || contrast(ink, face) >= 4.5,
                 qPrintable(QStringLiteral("%1: %2 at %3:1").arg(QLatin1String(name.label), ink.name()).arg(contrast(ink, face), 0, 'f', 2)));
    }
}

void KitTest::lightDesktopPaletteIsFollowed()
{
    // A light palette of the desktop's own: the design's highlight text takes its highlight.
    QPalette green = QApplication::palette();
    green.setColor(QPalette::Highlight, QColor(0, 0x80, 0));
    DesktopPalette desktop(green);
    GameRig rig;
    QWidget* button = rig.find(names::menu.newGameButton);
    const QImage grab = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int nearGreen = 0;
    for (int y = 0; y < grab.height(); ++y) {
        for (int x = 0; x < grab.width(); ++x)
            nearGreen += distance(grab.pixelColor(x, y), QColor(0, 0x80, 0)) <= 16;
    }
    QVERIFY2(nearGreen > 20, qPrintable(QString::number(nearGreen)));
}

void KitTest::halfDarkPalettesCountAsDark_data()
{
    QTest::addColumn<QColor>("window");
    QTest::addColumn<QColor>("windowText");
    QTest::addColumn<QColor>("base");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<bool>("dark");
    const QColor black(Qt::black), white(Qt::white), grey(0x30, 0x30, 0x30), light(0xee, 0xee, 0xee);
    QTest::newRow("light") << light << black << white << black << false;
    QTest::newRow("dark") << grey << light << grey << light << true;
    QTest::newRow("dark windows, white fields") << grey << light << white << black << true;
    QTest::newRow("light windows, dark fields") << light << black << grey << light << true;
}

void KitTest::halfDarkPalettesCountAsDark()
{
    QFETCH(QColor, window);
    QFETCH(QColor, windowText);
    QFETCH(QColor, base);
    QFETCH(QColor, text);
    QFETCH(bool, dark);
    QPalette palette;
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, windowText);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::Text, text);
    QCOMPARE(isDarkPalette(palette), dark);
    // Under any dark one, the forms' system colours come from the light scheme.
    if (dark)
        QCOMPARE(formPalette(palette).color(QPalette::WindowText), QColor(Qt::black));
}

void KitTest::greyedOutText_data()
{
    QTest::addColumn<names::Control>("control");
    QTest::addColumn<QColor>("ink");

    // Halfway from the box's own text colour to grey: readable, and of its own hue.
    QTest::newRow("first row of a page, blue") << names::board.historyRow(1) << QColor(0x40, 0x40, 0xBF);
    QTest::newRow("other rows, window-text") << names::board.historyRow(2) << QColor(0x40, 0x40, 0x40);
    QTest::newRow("second page's first row") << names::board.historyRow(14) << QColor(0x40, 0x40, 0xBF);
    QTest::newRow("verdict, red") << names::board.verdictBox << QColor(0xBF, 0x40, 0x40);
}

void KitTest::greyedOutText()
{
    QFETCH(names::Control, control);
    QFETCH(QColor, ink);

    GameRig rig;
    QWidget* board = rig.window(ScreenId::GameBoard);
    board->show();
    auto* box = rig.find<QLineEdit>(control);
    QVERIFY(!box->isEnabled());
    box->setText(QStringLiteral("1111 - 0; 1"));
    const QImage grab = box->grab(box->rect().adjusted(3, 3, -3, -3)).toImage().convertToFormat(QImage::Format_RGB32); // inside the edge
    // The stems of the digits cover whole pixels: the pixel that stands out most
    // from the box's face is the ink itself.
    const QColor face = box->palette().color(QPalette::Disabled, QPalette::Base);
    QColor drawn = face;
    for (int y = 0; y < grab.height(); ++y) {
        for (int x = 0; x < grab.width(); ++x) {
            if (distance(grab.pixelColor(x, y), face) > distance(drawn, face))
                drawn = grab.pixelColor(x, y);
        }
    }
    QVERIFY2(distance(drawn, ink) <= 8, qPrintable(drawn.name()));
}

void KitTest::standInFaces_data()
{
    // The installed fonts: those of tools/install-deps, or those the fontconfig
    // named in ZELMO_TEST_FONTS lists, with no Wine fonts.
    QTest::addColumn<QString>("design");
    QTest::addColumn<int>("weight");
    QTest::addColumn<QString>("drawnWith");
    struct Row {
        const char* fonts;
        const char* design;
        int weight;
        const char* drawnWith;
    };
    const int normal = QFont::Normal, bold = QFont::Bold, demi = QFont::DemiBold;
    const Row rows[] = {
        {"", "Tahoma", normal, "Tahoma"},
        {"", "Tahoma", bold, "DejaVu Sans Condensed"},
        {"", "Times New Roman", normal, "Liberation Serif"},
        {"", "Comic Sans MS", normal, "URW Gothic"},
        {"", "Bookman Old Style", demi, "URW Bookman"},
        {"liberation-dejavu", "Tahoma", normal, "Liberation Sans"},
        {"liberation-dejavu", "Tahoma", bold, "DejaVu Sans Condensed"},
        {"liberation-dejavu", "Times New Roman", normal, "Liberation Serif"},
        {"liberation-dejavu", "Times New Roman", bold, "Liberation Serif"},
        {"liberation-dejavu", "Comic Sans MS", normal, "Liberation Sans"},
        {"liberation-dejavu", "Bookman Old Style", demi, "DejaVu Serif Condensed"},
        {"dejavu", "Tahoma", normal, "DejaVu Sans Condensed"},
        {"dejavu", "Tahoma", bold, "DejaVu Sans Condensed"},
        {"dejavu", "Times New Roman", normal, "DejaVu Serif Condensed"},
        {"dejavu", "Comic Sans MS", normal, "DejaVu Sans Condensed"},
        {"dejavu", "Bookman Old Style", demi, "DejaVu Serif Condensed"},
        // DejaVu's core faces alone, which fontconfig itself depends on.
        {"dejavu-core", "Tahoma", normal, "DejaVu Sans"},
        {"dejavu-core", "Tahoma", bold, "DejaVu Sans"},
        {"dejavu-core", "Times New Roman", normal, "DejaVu Serif"},
        {"dejavu-core", "Comic Sans MS", normal, "DejaVu Sans"},
        {"dejavu-core", "Bookman Old Style", demi, "DejaVu Serif"},
    };
    const QByteArray fonts = qgetenv("ZELMO_TEST_FONTS");
    for (const Row& row : rows) {
        if (fonts == row.fonts)
            QTest::addRow("%s, %d", row.design, row.weight) << row.design << row.weight << row.drawnWith;
    }
}

void KitTest::standInFaces()
{
    QFETCH(QString, design);
    QFETCH(int, weight);
    QFETCH(QString, drawnWith);
    GameRig rig; // the game's own fonts, loaded as at start-up
    // What Qt really draws with, not only what was asked for; every text is Russian.
    const QFontInfo drawn(formFont(design, 12, weight));
    QCOMPARE(drawn.family().section(QLatin1String(" ["), 0, 0), drawnWith);
    QVERIFY(QFontDatabase::writingSystems(drawn.family()).contains(QFontDatabase::Cyrillic));
    QCOMPARE(drawn.bold(), weight >= QFont::DemiBold);
}

void KitTest::textsShowWhole_data()
{
    QTest::addColumn<ScreenId>("screen");
    for (ScreenId id : {ScreenId::MainMenu, ScreenId::GameBoard, ScreenId::About, ScreenId::Options})
        QTest::newRow(names::window(id).label) << id;
}

void KitTest::textsShowWhole()
{
    QFETCH(ScreenId, screen);
    GameRig rig;
    QWidget* window = rig.window(screen);
    window->show();
    QStringList cut;
    for (const QWidget* control : window->findChildren<QWidget*>()) {
        if (!control->isVisible())
            continue;
        QString text = textOf(control);
        if (qobject_cast<const QLineEdit*>(control) || text.isEmpty())
            continue;
        const QString why = cutText(control, text);
        if (!why.isEmpty())
            cut << QStringLiteral("%1 \"%2\" in %3 %4px: %5").arg(control->objectName(), text, QFontInfo(control->font()).family())
                       .arg(QFontInfo(control->font()).pixelSize()).arg(why);
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1String("; "))));
}

void KitTest::boardBoxesShowWholeTexts_data()
{
    QTest::addColumn<names::Control>("box");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("verdicts") << names::board.verdictBox << verdicts();
    QTest::newRow("widest history rows") << names::board.historyRow(2)
                                         << QStringList{QStringLiteral("98765 - 0; 5"), QStringLiteral("98765 - 5; 0")};
}

void KitTest::boardBoxesShowWholeTexts()
{
    QFETCH(names::Control, box);
    QFETCH(QStringList, texts);
    GameRig rig;
    rig.window(ScreenId::GameBoard)->show();
    auto* shown = rig.find<QLineEdit>(box);
    // Where the cursor stands before the first character: a text that fits ends
    // as far to the right of it as it is wide; one that does not scrolls, and
    // its start is out of sight.
    auto cursorAt = [shown] {
        shown->grab();
        return shown->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    };
    shown->clear();
    const int start = cursorAt();
    QStringList cut;
    for (const QString& text : texts) {
        shown->setText(text);
        const int end = cursorAt();
        const qreal width = QFontMetricsF(shown->font()).horizontalAdvance(text);
        if (end - start < width - 1 || end >= shown->width() - 2)
            cut << QStringLiteral("\"%1\": %2px wide, ends at %3 of %4").arg(text).arg(width, 0, 'f', 1).arg(end).arg(shown->width());
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1String("; "))));
}

QTEST_MAIN(KitTest)
#include "kit_test.moc"
