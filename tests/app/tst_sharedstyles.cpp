// The shared tables: the values the screens rely on, every picture they name is really
// compiled in at the size its key expects, and every style sheet parses.

#include "widgets/sharedstyles.h"
#include "screens/common/screenregions.h"

#include <QComboBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTableWidget>
#include <QtTest>

// QtTest runs these private slots one after another in the order they are declared, after
// initTestCase. Each slot ending in _data fills a table, and QtTest then runs the slot of the same
// name without the suffix once for every row of that table.
class TstSharedStyles : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();

    void nameTables();
    void batteryTable();
    void tableEntryIsRangeChecked_data();
    void tableEntryIsRangeChecked();
    void channelIconIndex_data();
    void channelIconIndex();
    void imagePathAddsThePrefixOnce();

    void everyTablePictureLoads_data();
    void everyTablePictureLoads();
    void picturesNamedByStylesLoad();
    void clipPicturesLoad();

    void scrollBarFocusStylesChangeOnlyTheirArrow();
    void styleSheetsParse_data();
    void styleSheetsParse();

    void regionTablesStartEmpty();
};

void TstSharedStyles::initTestCase() {
    // Every later slot loads pictures by their path, so this call has to come before all of them.
    // The second call checks that calling it again leaves everything that follows still passing.
    initSharedResources();
    initSharedResources(); // a second call must be harmless
}

void TstSharedStyles::nameTables() {
    // std::size takes the count from the table's declared length, so adding or dropping an entry
    // fails here before any index below can go wrong.
    QCOMPARE(int(std::size(filterModeNames)), 5);
    QCOMPARE(filterModeNames[0], QStringLiteral("Flat"));
    QCOMPARE(filterModeNames[4], QStringLiteral("1 Ocatve"));

    QCOMPARE(int(std::size(sgWaveformNames)), 7);
    // The name table and the icon table share one index, so they must be the same length. For
    // example, entry 4 pairs "Polarity" with 020.bmp and entry 6 pairs "White Noise" with 019.bmp.
    QCOMPARE(int(std::size(sgWaveformIcons)), 7);
    QCOMPARE(sgWaveformNames[0], QStringLiteral("Sweep"));
    QCOMPARE(sgWaveformNames[4], QStringLiteral("Polarity"));
    QCOMPARE(sgWaveformIcons[4], QStringLiteral(":/new/prefix1/image/020.bmp"));
    QCOMPARE(sgWaveformNames[6], QStringLiteral("White Noise"));
    QCOMPARE(sgWaveformIcons[6], QStringLiteral(":/new/prefix1/image/019.bmp"));
}

void TstSharedStyles::batteryTable() {
    // There are nine entries. The two pinned last entries, 7 (Batt_No) and 8 (Batt_Charge), follow
    // the numbered pictures.
    QCOMPARE(int(std::size(batteryIcons)), 9);
    QCOMPARE(batteryIcons[0], QStringLiteral(":/new/prefix1/image/Batt_Low.bmp"));
    QCOMPARE(batteryIcons[6], QStringLiteral(":/new/prefix1/image/Batt_6.bmp"));
    QCOMPARE(batteryIcons[7], QStringLiteral(":/new/prefix1/image/Batt_No.bmp"));
    QCOMPARE(batteryIcons[8], QStringLiteral(":/new/prefix1/image/Batt_Charge.bmp"));
}

// An empty expected string marks an index outside 0..6, which is the range of the seven-entry
// waveform table.
void TstSharedStyles::tableEntryIsRangeChecked_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("expected");
    QTest::newRow("first") << 0 << "Sweep";
    QTest::newRow("last") << 6 << "White Noise";
    QTest::newRow("one past the end") << 7 << "";
    QTest::newRow("negative") << -1 << "";
    QTest::newRow("middle") << 1 << "Sine";
    // This is the largest int, so the range check must reject it rather than let it wrap or index
    // past the end.
    QTest::newRow("huge") << 0x7fffffff << "";
}

void TstSharedStyles::tableEntryIsRangeChecked() {
    QFETCH(int, index);
    QFETCH(QString, expected);
    // ignoreMessage also demands the message: if an out-of-range row logs no debug message
    // matching "out of range", QtTest fails that row.
    if (expected.isEmpty()) QTest::ignoreMessage(QtDebugMsg, QRegularExpression("out of range"));
    QCOMPARE(tableEntry(sgWaveformNames, index), expected);
}

void TstSharedStyles::channelIconIndex_data() {
    QTest::addColumn<int>("channel");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("micPicture");
    QTest::addColumn<QString>("linePicture");
    QTest::newRow("ch1 hidden") << 1 << false << "414.bmp"
                                << "549.bmp";
    QTest::newRow("ch1 shown") << 1 << true << "410.bmp"
                               << "547.bmp";
    QTest::newRow("ch2 hidden") << 2 << false << "415.bmp"
                                << "550.bmp";
    QTest::newRow("ch2 shown") << 2 << true << "411.bmp"
                               << "548.bmp";
    // Any channel other than 1 takes channel 2's pictures, so 0 with shown set picks 411 and 548.
    QTest::newRow("other channel counts as 2") << 0 << true << "411.bmp"
                                               << "548.bmp";
}

void TstSharedStyles::channelIconIndex() {
    QFETCH(int, channel);
    QFETCH(bool, shown);
    QFETCH(QString, micPicture);
    QFETCH(QString, linePicture);
    // The leading :: picks the free function; without it, the name would find this slot instead.
    const int i = ::channelIconIndex(channel, shown);
    // One index serves both tables. The expected bare name goes through imagePath, so the table
    // entry must carry the prefix.
    QCOMPARE(micChannelIcons[i], imagePath(micPicture));
    QCOMPARE(lineChannelIcons[i], imagePath(linePicture));
}

void TstSharedStyles::imagePathAddsThePrefixOnce() {
    QCOMPARE(imagePath("021.bmp"), QStringLiteral(":/new/prefix1/image/021.bmp"));
    // imagePath must notice a prefix that is already there, so applying it twice gives the same
    // path as applying it once.
    QCOMPARE(imagePath(imagePath("021.bmp")), QStringLiteral(":/new/prefix1/image/021.bmp"));
}

void TstSharedStyles::everyTablePictureLoads_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    // The tables are arrays of different lengths, so each one is passed as a pointer and a count.
    // Rows are named like "batteryIcons[3]" so a failure points at the exact entry.
    auto add = [](const char* table, const QString* entries, int count, QSize size) {
        for (int i = 0; i < count; ++i)
            QTest::addRow("%s[%d]", table, i) << entries[i] << size;
    };
    add("sgWaveformIcons", sgWaveformIcons, int(std::size(sgWaveformIcons)), QSize(33, 40));
    add("sgMuteSmallIcons", sgMuteSmallIcons, int(std::size(sgMuteSmallIcons)), QSize(30, 30));
    add("sgMuteIcons", sgMuteIcons, int(std::size(sgMuteIcons)), QSize(45, 45));
    add("micChannelIcons", micChannelIcons, int(std::size(micChannelIcons)), QSize(58, 17));
    add("lineChannelIcons", lineChannelIcons, int(std::size(lineChannelIcons)), QSize(58, 17));
    add("batteryIcons", batteryIcons, int(std::size(batteryIcons)), QSize(20, 10));
    add("scopeGaugeShortImages", scopeGaugeShortImages, int(std::size(scopeGaugeShortImages)), QSize(20, 60));
    add("scopeGaugeTallImages", scopeGaugeTallImages, int(std::size(scopeGaugeTallImages)), QSize(20, 130));
}

void TstSharedStyles::everyTablePictureLoads() {
    QFETCH(QString, path);
    QFETCH(QSize, size);
    // The prefix check comes before the load, so an entry that skipped imagePath is reported by
    // its path rather than as a failed load.
    QVERIFY2(path.startsWith(QLatin1String(kImagePrefix)), qPrintable(path));
    // QPixmap returns a null picture when the file is missing or cannot be decoded. The size check
    // then catches a picture of the wrong size in the right place.
    const QPixmap picture(path);
    QVERIFY2(!picture.isNull(), qPrintable(path));
    QCOMPARE(picture.size(), size);
}

void TstSharedStyles::picturesNamedByStylesLoad() {
    const QString styles[] = {scrollBarStyle, scrollBarUpFocusStyle, scrollBarDownFocusStyle};
    // The capture takes everything between "url(" and the first ")", which is the bare resource
    // path.
    const QRegularExpression url(QStringLiteral("url\\(([^)]*)\\)"));
    int seen = 0;
    for (const QString& style : styles) {
        for (auto it = url.globalMatch(style); it.hasNext();) {
            const QString path = it.next().captured(1);
            const QPixmap picture(path);
            QVERIFY2(!picture.isNull(), qPrintable(path));
            QCOMPARE(picture.size(), QSize(10, 10));
            ++seen;
        }
    }
    // There are three sheets with two arrow pictures each: the up and down arrows checked in
    // scrollBarFocusStylesChangeOnlyTheirArrow. That makes six matches. A sheet that gains or
    // loses a picture changes this count.
    QCOMPARE(seen, 6);
}

void TstSharedStyles::clipPicturesLoad() {
    for (const char* name : {"cllip1.png", "cllip2.png"}) {
        const QPixmap picture(imagePath(name));
        QVERIFY2(!picture.isNull(), name);
        // Both clip pictures must be 144 by 56; the file names are used exactly as the table
        // spells them.
        QCOMPARE(picture.size(), QSize(144, 56));
    }
}

void TstSharedStyles::scrollBarFocusStylesChangeOnlyTheirArrow() {
    const QString upIdle = QStringLiteral("image: url(:/new/prefix1/image/275.bmp);border: 1px solid grey;");
    const QString upLit =
        QStringLiteral("image: url(:/new/prefix1/image/275-2.bmp);border: 1px solid yellow;");
    const QString downIdle =
        QStringLiteral("image: url(:/new/prefix1/image/273.bmp);border: 1px solid grey;");
    const QString downLit =
        QStringLiteral("image: url(:/new/prefix1/image/273-2.bmp);border: 1px solid yellow;");
    QVERIFY(scrollBarStyle.contains(upIdle));
    QVERIFY(scrollBarStyle.contains(downIdle));

    QVERIFY(scrollBarUpFocusStyle.contains(upLit));
    QVERIFY(scrollBarUpFocusStyle.contains(downIdle));
    // replace changes its string in place, so the constant is copied first. Putting back the idle
    // up arrow and grey border must give exactly the idle sheet, which shows nothing else differs.
    QCOMPARE(QString(scrollBarUpFocusStyle).replace(upLit, upIdle), scrollBarStyle);

    QVERIFY(scrollBarDownFocusStyle.contains(downLit));
    QVERIFY(scrollBarDownFocusStyle.contains(upIdle));
    QCOMPARE(QString(scrollBarDownFocusStyle).replace(downLit, downIdle), scrollBarStyle);
}

void TstSharedStyles::styleSheetsParse_data() {
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("widget");
    QTest::newRow("comboNormalStyle") << comboNormalStyle << "combo";
    QTest::newRow("comboEditStyle") << comboEditStyle << "combo";
    QTest::newRow("comboFocusStyle") << comboFocusStyle << "combo";
    QTest::newRow("comboHighlightStyle") << comboHighlightStyle << "combo";
    QTest::newRow("comboLockedStyle") << comboLockedStyle << "combo";
    QTest::newRow("buttonFocusStyle") << buttonFocusStyle << "button";
    QTest::newRow("buttonRaisedStyle") << buttonRaisedStyle << "button";
    // This row checks that the two button sheets still parse when appended one after the other, as
    // happens when both apply at once.
    QTest::newRow("buttonRaisedStyle + buttonFocusStyle") << buttonRaisedStyle + buttonFocusStyle << "button";
    QTest::newRow("buttonOutsetStyle") << buttonOutsetStyle << "button";
    QTest::newRow("buttonKeyFocusStyle") << buttonKeyFocusStyle << "button";
    QTest::newRow("buttonPlainStyle") << buttonPlainStyle << "button";
    QTest::newRow("scrollBarStyle") << scrollBarStyle << "scroll";
    QTest::newRow("scrollBarUpFocusStyle") << scrollBarUpFocusStyle << "scroll";
    QTest::newRow("scrollBarDownFocusStyle") << scrollBarDownFocusStyle << "scroll";
    QTest::newRow("tableStyle") << tableStyle << "table";
    QTest::newRow("labelGreenStyle") << labelGreenStyle << "label";
    QTest::newRow("labelRedStyle") << labelRedStyle << "label";
}

void TstSharedStyles::styleSheetsParse() {
    QFETCH(QString, style);
    QFETCH(QString, widget);
    // Qt reports a style sheet it cannot parse as a warning that mentions the style sheet. This
    // line turns that warning into a failure of the row.
    QTest::failOnWarning(QRegularExpression("stylesheet", QRegularExpression::CaseInsensitiveOption));
    // The unique_ptr deletes the widget when the row ends, including when a check returns early.
    std::unique_ptr<QWidget> w;
    if (widget == "combo")
        w = std::make_unique<QComboBox>();
    else if (widget == "button")
        w = std::make_unique<QPushButton>();
    else if (widget == "scroll")
        w = std::make_unique<QScrollBar>(Qt::Vertical);
    else if (widget == "table")
        w = std::make_unique<QTableWidget>(2, 2);
    else
        w = std::make_unique<QLabel>("x");
    w->setStyleSheet(style);
    // The size leaves room to draw sub-controls such as the scroll bar's arrows.
    w->resize(120, 120);
    w->ensurePolished();
    // grab paints the widget, so the sheet is applied and the pictures it names are used, not only
    // parsed.
    QVERIFY(!w->grab().isNull()); // draws with the sheet, arrows and all
}

void TstSharedStyles::regionTablesStartEmpty() {
    // Each entry of regionRects is iterated as a sequence of int32_t, and every value must still
    // be zero before any screen fills the table.
    for (const auto& rect : regionRects)
        for (int32_t v : rect)
            QCOMPARE(v, 0);
    QVERIFY(regionNavTable.isEmpty());
}

QTEST_MAIN(TstSharedStyles)
#include "tst_sharedstyles.moc"
