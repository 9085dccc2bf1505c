// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
// Writes a PNG of every asset and every screen into a folder, at one scale:
//   snapshot OUTDIR [--scale 2]
// Runs offscreen unless told otherwise.
#include <algorithm>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QTemporaryFile>
#include <QTest>

#include "app/composition.h"
#include "engine/system_sources.h"
#include "engine/texts.h"
#include "shell/kit/appearance.h"
#include "shell/kit/message_dialog.h"
#include "shell/pictures/picture_files.h"
#include "shell/pictures/pictures.h"
#include "tests/support/names.h"

namespace {

QString outDir;
QString suffix;

void save(const QPixmap& pixmap, const QString& name)
{
    const QString path = outDir + QLatin1Char('/') + name + suffix + QStringLiteral(".png");
    if (!pixmap.save(path))
        qFatal("cannot write %s", qPrintable(path));
}

void saveWidget(QWidget* widget, const QString& name)
{
    widget->show();
    QCoreApplication::processEvents();
    save(widget->grab(), name);
}

void saveForm(QWidget* form, const QString& name)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    const auto roomy = std::find_if(screens.begin(), screens.end(),
                                    [](const QScreen* screen) { return screen->name() == QLatin1String("roomy"); });
    if (roomy != screens.end() && form->screen() != *roomy) {
        form->setScreen(*roomy);
        form->move(form->pos() + (*roomy)->geometry().topLeft());
    }
    saveWidget(form, name);
}

// Keeps each box it is asked for, so that it can be pictured.
class PicturedMessages final : public zelmo::MessageService {
public:
    void showMessage(std::string_view text, std::string_view title, zelmo::MessageIcon icon) override
    {
        auto box = zelmo::makeMessageBox(text, title, icon, nullptr);
        saveWidget(box.get(), name);
    }
    QString name;
};

// An asset on the colour it stands on, at its own size.
void saveAsset(const zelmo::Picture& picture, const QColor& background)
{
    const qreal ratio = qApp->devicePixelRatio();
    QPixmap canvas(zelmo::pixelSize(picture.size, ratio));
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(background);
    QPainter painter(&canvas);
    // The pixels that the game draws, made at build time.
    painter.drawImage(QRect(QPoint(), picture.size), zelmo::picturePixels(picture, ratio));
    painter.end();
    save(canvas, QStringLiteral("asset-") + QLatin1String(picture.name));
}

} // namespace

int main(int argc, char* argv[])
{
    QString scale = QStringLiteral("1");
    for (int i = 1; i < argc; ++i) {
        if (QByteArray(argv[i]) == "--scale" && i + 1 < argc)
            scale = QString::fromLatin1(argv[++i]);
        else
            outDir = QString::fromLocal8Bit(argv[i]);
    }
    if (outDir.isEmpty()) {
        fprintf(stderr, "usage: snapshot OUTDIR [--scale N]\n");
        return 2;
    }
    qputenv("QT_SCALE_FACTOR", scale.toLatin1());
    // The message boxes on a screen of the toolkit's default size, as they
    // always were; the forms on one with room for them at any scale, where
    // they need not scroll.
    QTemporaryFile screens(QDir::tempPath() + QStringLiteral("/zelmo-snapshot-XXXXXX.json"));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && screens.open()) {
        screens.write(R"({"screens": [
            {"name": "default", "x": 0, "y": 0, "width": 800, "height": 800, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
            {"name": "roomy", "x": 800, "y": 0, "width": 7680, "height": 4320, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        screens.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screens.fileName()));
    } else if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    zelmo::installAppearance(app);
    QDir().mkpath(outDir);
    suffix = QStringLiteral("@") + scale + QStringLiteral("x");

    // Each on the colour it stands on in the game: the screen cursor and the
    // menu's picture on the menu's green, the link cursor on the about
    // screen's pink, the others on white.
    for (const zelmo::Picture& picture : zelmo::pictures::all) {
        const QByteArrayView name(picture.name);
        QColor background(Qt::white);
        if (name == zelmo::pictures::screenCursor.name || name == zelmo::pictures::menuPicture.name)
            background = QColor(0x80, 0xFF, 0x80);
        else if (name == zelmo::pictures::linkCursor.name)
            background = QColor(0xFF, 0x80, 0x80);
        saveAsset(picture, background);
    }

    PicturedMessages messages;
    zelmo::SystemRandom random;
    // Always the same time of day, so the same secret and the same pictures on every run.
    struct Noon final : zelmo::Clock {
        double secondsSinceMidnight() override { return 12 * 3600.0; }
    } clock;
    zelmo::Composition game(messages, random, clock, zelmo::defaultBrowserHosts());
    using zelmo::ScreenId;
    auto window = [&](ScreenId id) { return game.screens.instance(id).localWindow(); };
    auto find = [&](const zelmo::names::Control& control) {
        return window(control.screen)->findChild<QWidget*>(QLatin1String(control.objectName));
    };

    saveForm(window(ScreenId::MainMenu), QStringLiteral("main-menu"));
    messages.name = QStringLiteral("rules-box");
    QTest::mouseClick(find(zelmo::names::menu.rulesButton), Qt::LeftButton);
    saveForm(window(ScreenId::Options), QStringLiteral("options"));
    saveForm(window(ScreenId::About), QStringLiteral("about"));

    // A game in progress: a few guesses, one of them rejected.
    game.engine.newGame(zelmo::kFourDigits);
    auto* inp = qobject_cast<QLineEdit*>(find(zelmo::names::board.entryBox));
    for (int guess : {1234, 5678, 9012, 3456, 7890, 2589, 1122}) {
        inp->setText(QString::number(guess));
        game.engine.evaluateGuess(zelmo::kFourDigits, guess);
    }
    saveForm(window(ScreenId::GameBoard), QStringLiteral("board"));
    QTest::mouseClick(find(zelmo::names::board.nextPageButton), Qt::LeftButton);
    saveForm(window(ScreenId::GameBoard), QStringLiteral("board-page2"));
    messages.name = QStringLiteral("reveal-box");
    game.engine.revealSecret(zelmo::kFourDigits);
    return 0;
}
