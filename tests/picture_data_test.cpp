// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
// The game with a damaged file in its data folder, as a broken install or a
// failing disk leaves it: it says in one line on standard error which file is
// wrong and how, and plays on, the board's picture box left empty.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

#include <cstdio>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "fakes/game_rig.h"
#include "shell/pictures/picture_files.h"
#include "shell/pictures/pictures.h"

using namespace zelmo;
using fakes::GameRig;

namespace {

// What the process writes on standard error while it lives.
class StandardErrorCatcher {
public:
    StandardErrorCatcher()
    {
        if (!file.open())
            qFatal("no temporary file");
        std::fflush(stderr);
        saved = dup(STDERR_FILENO);
        dup2(file.handle(), STDERR_FILENO);
    }
    ~StandardErrorCatcher() { restore(); }
    QByteArray said()
    {
        restore();
        file.seek(0);
        return file.readAll();
    }

private:
    void restore()
    {
        if (saved < 0)
            return;
        std::fflush(stderr);
        dup2(saved, STDERR_FILENO);
        close(saved);
        saved = -1;
    }
    QTemporaryFile file;
    int saved = -1;
};

// Root reads a file whatever its mode, through two capabilities: while this
// lives they are dropped from this thread's effective set, so that a file of
// mode 000 cannot be read, as for anyone else. Without them, it changes nothing.
class WithoutReadingAnyFile {
public:
    WithoutReadingAnyFile()
    {
        syscall(SYS_capget, &header, saved);
        __user_cap_data_struct lessened[2] = {saved[0], saved[1]};
        lessened[0].effective &= ~(1U << CAP_DAC_OVERRIDE | 1U << CAP_DAC_READ_SEARCH);
        syscall(SYS_capset, &header, lessened);
    }
    ~WithoutReadingAnyFile() { syscall(SYS_capset, &header, saved); }

private:
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved[2]{};
};

// How a file of the data folder is damaged, and when: before the board is
// first shown, or while it is shown.
enum class Damage {
    Missing,
    CutShort,
    RandomAfterStart,
    Empty,
    Unreadable,
    Folder,
    WrongSize,
    NotPng,
    // Crafted: whole and checksummed, but not what the game expects.
    ChunkPastTheEnd,
    HugeSize,
    FewerRows,
};

// PNG's CRC-32, bit by bit.
quint32 pngCrc(QByteArrayView bytes)
{
    quint32 crc = 0xFFFFFFFF;
    for (char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320U & (0U - (crc & 1U)));
    }
    return ~crc;
}

QByteArray bigEndian(quint32 value)
{
    const char bytes[4] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    return QByteArray(bytes, 4);
}

QByteArray chunk(const char* type, const QByteArray& data)
{
    const QByteArray typed = QByteArray(type) + data;
    return bigEndian(quint32(data.size())) + typed + bigEndian(pngCrc(typed));
}

// The file's first chunk, its header: width, height and the rest, checksummed.
constexpr qsizetype kHeaderData = 16;
constexpr qsizetype kHeaderDataSize = 13;

void spoil(const QString& path, Damage how)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    file.close();
    switch (how) {
    case Damage::Missing:
        QVERIFY(file.remove());
        return;
    case Damage::CutShort:
        bytes.truncate(1000);
        break;
    case Damage::RandomAfterStart:
        for (qsizetype i = 64; i < bytes.size(); ++i)
            bytes[i] = char(QRandomGenerator::global()->bounded(256));
        break;
    case Damage::Empty:
        bytes.clear();
        break;
    case Damage::Unreadable:
        QVERIFY(file.setPermissions({}));
        return;
    case Damage::Folder:
        QVERIFY(file.remove());
        QVERIFY(QDir().mkdir(path));
        return;
    case Damage::WrongSize: {
        // A sound PNG, of another picture's size.
        QImage other(10, 10, QImage::Format_RGB32);
        other.fill(Qt::red);
        QVERIFY(other.save(path, "png"));
        return;
    }
    case Damage::NotPng:
        bytes = QByteArray(4096, 'x');
        break;
    case Damage::ChunkPastTheEnd:
        // The second chunk's length reaches far beyond the file.
        bytes.replace(kHeaderData + kHeaderDataSize + 4, 4, bigEndian(0x7FFFFFF0));
        break;
    case Damage::HugeSize: {
        QByteArray header = bytes.mid(kHeaderData, kHeaderDataSize);
        header.replace(0, 8, bigEndian(65536) + bigEndian(65536));
        bytes.replace(kHeaderData - 8, kHeaderDataSize + 12, chunk("IHDR", header));
        break;
    }
    case Damage::FewerRows: {
        // Its header as it was, but only half its rows, soundly compressed.
        const QImage whole(path, "png");
        QByteArray rows;
        for (int y = 0; y < whole.height() / 2; ++y) {
            rows += '\0'; // no filter
            for (int x = 0; x < whole.width(); ++x) {
                const QRgb pixel = whole.pixel(x, y);
                rows += char(qRed(pixel));
                rows += char(qGreen(pixel));
                rows += char(qBlue(pixel));
            }
        }
        bytes = bytes.left(kHeaderData + kHeaderDataSize + 4) + chunk("IDAT", qCompress(rows).mid(4)) + chunk("IEND", {});
        break;
    }
    }
    // Rewritten in place, as a failing disk or a half-finished upgrade leaves it.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// How many of the box's pixels inside its 1 px border differ from the
// window's colour, and whether the border itself is drawn: the box drawn
// alone, wherever a small screen has scrolled the board.
int picturedPixels(QWidget* box)
{
    const QImage shown = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int border = qCeil(shown.devicePixelRatio());
    const QRect inside = shown.rect().adjusted(border, border, -border, -border);
    const QRgb window = box->palette().color(QPalette::Window).rgb();
    int pictured = 0, bordered = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x)
            (inside.contains(x, y) ? pictured : bordered) += shown.pixel(x, y) != window;
    }
    return bordered > 0 ? pictured : -1; // -1: not even the border was drawn
}

} // namespace

Q_DECLARE_METATYPE(Damage)

class PictureDataTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void boardPlaysWithItsPictureBoxEmpty_data();
    void boardPlaysWithItsPictureBoxEmpty();

private:
    QString builtFolder;
};

void PictureDataTest::initTestCase()
{
    builtFolder = pictureDataFolder();
    QVERIFY(QFileInfo(pictureFilePath(pictures::boardPicture, 1)).isFile());
}

void PictureDataTest::boardPlaysWithItsPictureBoxEmpty_data()
{
    QTest::addColumn<Damage>("damage");
    QTest::addColumn<bool>("whileShown"); // else before the board is first shown
    QTest::addColumn<QString>("fault"); // as the line on standard error says it

    QTest::newRow("missing") << Damage::Missing << false << "is missing";
    QTest::newRow("cut short") << Damage::CutShort << false << "is cut short";
    QTest::newRow("random after a valid start") << Damage::RandomAfterStart << false << "is damaged";
    QTest::newRow("zero length") << Damage::Empty << false << "is empty";
    QTest::newRow("unreadable") << Damage::Unreadable << false << "cannot be opened";
    QTest::newRow("a folder in its place") << Damage::Folder << false << "is a folder";
    QTest::newRow("another picture's size") << Damage::WrongSize << false << "holds 10x10 pixels";
    QTest::newRow("not a PNG") << Damage::NotPng << false << "is not a PNG file";
    QTest::newRow("cut short while shown") << Damage::CutShort << true << "is cut short";
    QTest::newRow("replaced while shown") << Damage::RandomAfterStart << true << "is damaged";
    QTest::newRow("crafted: a chunk past its end") << Damage::ChunkPastTheEnd << false << "is cut short";
    QTest::newRow("crafted: a huge size") << Damage::HugeSize << false << "holds 65536x65536 pixels";
    QTest::newRow("crafted: fewer rows than its size") << Damage::FewerRows << false << "cannot be decoded";
}

void PictureDataTest::boardPlaysWithItsPictureBoxEmpty()
{
    QFETCH(Damage, damage);
    QFETCH(bool, whileShown);
    QFETCH(QString, fault);

    // The built files, in a folder of the test's own.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    for (const Picture& picture : pictures::all) {
        for (qreal ratio : kPictureRatios) {
            const QString name = pictureFileName(picture, ratio);
            if (picture.inPrograms)
                continue;
            QVERIFY(QDir(folder.path()).mkpath(QFileInfo(name).path()));
            QVERIFY(QFile::copy(builtFolder + QLatin1Char('/') + name, folder.filePath(name)));
        }
    }
    setPictureDataFolder(folder.path());
    const QString path = pictureFilePath(pictures::boardPicture, qApp->devicePixelRatio());
    WithoutReadingAnyFile asAnyoneElse;
    StandardErrorCatcher stderrCatcher;

    GameRig rig;
    QWidget* board = rig.window(ScreenId::GameBoard);
    QWidget* box = rig.find(names::board.picture);
    if (whileShown) {
        rig.click(names::menu.newGameButton);
        QVERIFY(QTest::qWaitForWindowExposed(board));
        QVERIFY(picturedPixels(box) > 0);
        spoil(path, damage);
        // The pixels read stay while the board is shown; the file is read
        // again, and found damaged, when it is next shown.
        QVERIFY(picturedPixels(box) > 0);
        rig.click(names::board.exitButton);
    } else {
        spoil(path, damage);
    }
    rig.click(names::menu.newGameButton);
    QVERIFY(QTest::qWaitForWindowExposed(board));
    QVERIFY(box->isVisible());
    // Inside its border the box shows the window's colour, at any ratio.
    QCOMPARE(picturedPixels(box), 0);

    // A guess is still scored: it lands in the history's first row.
    auto* entry = rig.find<QLineEdit>(names::board.entryBox);
    auto* firstRow = rig.find<QLineEdit>(names::board.historyRow(1));
    QApplication::setActiveWindow(board);
    entry->setFocus();
    QTest::keyClicks(entry, QStringLiteral("1234"));
    QTest::keyClick(entry, Qt::Key_Return);
    QVERIFY(!firstRow->text().isEmpty());
    // Shown again, the box stays empty, and nothing more is said.
    rig.click(names::board.exitButton);
    rig.click(names::menu.newGameButton);
    QVERIFY(QTest::qWaitForWindowExposed(board));
    QCOMPARE(picturedPixels(box), 0);

    // Said once, naming the file and what is wrong, and nothing else: but of
    // a file that is whole and checksummed and yet cannot be decoded, which
    // only a crafted one is, libpng says what it found each time it is read.
    QList<QByteArray> said = stderrCatcher.said().trimmed().split('\n');
    if (damage == Damage::FewerRows)
        said.removeIf([](const QByteArray& line) { return line.startsWith("libpng error: "); });
    QCOMPARE(said.size(), 1);
    QVERIFY2(said.first().startsWith("zelmo: " + QDir::toNativeSeparators(path).toLocal8Bit() + ' '), said.first().constData());
    QVERIFY2(said.first().contains(fault.toLocal8Bit()), said.first().constData());
    setPictureDataFolder(builtFolder);
}

QTEST_MAIN(PictureDataTest)
#include "picture_data_test.moc"
