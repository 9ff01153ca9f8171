// The shared look: style sheets as the screens use them (\t is a tab, kept as written),
// the picture and name tables.

#include "widgets/sharedstyles.h"

#include <QDebug>

// Outside any namespace: Q_INIT_RESOURCE names a global function.
static void registerImages() {
    // Registers the resource set built from images; after this the :/new/prefix1/image/ paths
    // below can be loaded.
    Q_INIT_RESOURCE(images);
}

void initSharedResources() {
    // A function-local static is initialised exactly once, even when threads race on the first
    // call, so registration happens once however many widgets call this.
    static const bool done = (registerImages(), true);
    // done exists only to carry that once-only call; Q_UNUSED keeps the compiler from warning
    // about it.
    Q_UNUSED(done);
}

QString imagePath(const QString& name) {
    // A name that is already a resource path is returned unchanged, so calling this twice does not
    // double the prefix. For example, "cllip1.png" becomes kImagePrefix followed by "cllip1.png".
    if (name.startsWith(QLatin1String(":/"))) return name;
    return QLatin1String(kImagePrefix) + name;
}

// Always returns a reference, never a copy. For an index outside 0..count-1 it traces the index
// and returns one static empty string, which lives for the whole program. For example, with count
// 7, index 7 traces "table index 7 out of range 0..6".
const QString& tableEntry(const QString* table, std::size_t count, int index) {
    static const QString none;
    // The negative check comes first, so the cast to size_t cannot turn -1 into a huge value that
    // slips past the upper check.
    if (index < 0 || std::size_t(index) >= count) {
        qDebug("table index %d out of range 0..%d", index, int(count) - 1);
        return none;
    }
    return table[index];
}

// ---- style sheets ----

const QString comboNormalStyle = QStringLiteral(
    "QComboBox { font-size:9px ;border: 2px inset "
    "gray;border-width:2px;background-color:rgb(205,230,250);border-right-color: darkgray;border-top-color: "
    "black;border-bottom-color: darkgray;color:black;}\t\t\t\t\t\t  QComboBox::drop-down {subcontrol-origin: "
    "padding;subcontrol-position: top right;width: 0px;\t\t\t\t\t\tborder-left-width:0px;border-left-color: "
    "darkgray;border-left-style: inset;border-top-right-radius: "
    "1px;\t\t\t\t\t\t\tborder-bottom-right-radius:1px;border-right-style: "
    "inset;border-right-width:0px;}\t\t\t\t\t\tQComboBox::down-arrow {background:none;width: 0px;}");
// Differs from the normal look by a red background and a 15-pixel drop-down area, so the drop-down
// part takes room.
const QString comboEditStyle = QStringLiteral(
    "QComboBox { font-size:9px ;border: 2px inset "
    "gray;border-width:2px;background-color:rgb(255,0,0);border-right-color: darkgray;border-top-color: "
    "black;border-bottom-color: darkgray;color:black;}\t\t\t\t\t\t  QComboBox::drop-down {subcontrol-origin: "
    "padding;subcontrol-position: top right;width: 15px;\t\t\t\t\t\tborder-left-width:0px;border-left-color: "
    "darkgray;border-left-style: inset;border-top-right-radius: "
    "1px;\t\t\t\t\t\t\tborder-bottom-right-radius:1px;border-right-style: "
    "inset;border-right-width:0px;border-right-color: darkgray;}\t\t\t\t\t\tQComboBox::down-arrow "
    "{background:none;}");
// Yellow border on the normal light blue background, with a 1-pixel right border on the drop-down.
const QString comboFocusStyle = QStringLiteral(
    "QComboBox { font-size:9px ;border: 2px inset "
    "gray;border-width:2px;background-color:rgb(205,230,250);border-color:yellow;}\t\t\t\t\t\t  "
    "QComboBox::drop-down {subcontrol-origin: padding;subcontrol-position: top right;width: "
    "15px;\t\t\t\t\t\tborder-left-width:0px;border-left-color: darkgray;border-left-style: "
    "inset;border-top-right-radius: 1px;\t\t\t\t\t\t\tborder-bottom-right-radius:1px;border-right-style: "
    "inset;border-right-width:1px;border-right-color: darkgray;}\t\t\t\t\t\tQComboBox::down-arrow "
    "{background:none;}");
// Text is 10 pixels rather than 9. The box's later background-color, yellow, overrides the earlier
// rgb(90,120,150), and the popup list also selects in yellow with black text.
const QString comboHighlightStyle = QStringLiteral(
    "QComboBox {font-size:10px ;border: 2px inset "
    "gray;border-width:2px;background-color:rgb(90,120,150);border-right-color: darkgray;border-top-color: "
    "black;border-bottom-color: darkgray;background-color:yellow;;color:black;}\t\t\t\t\t\t  "
    "QComboBox::drop-down {subcontrol-origin: padding;subcontrol-position: top right;width: "
    "15px;\t\t\t\t\t\tborder-left-width:0px;border-left-color: darkgray;border-left-style: "
    "inset;border-top-right-radius: 1px;\t\t\t\t\t\t\tborder-bottom-right-radius:1px;border-right-style: "
    "inset;border-right-width:1px;border-right-color: darkgray;}\t\t\t\t\t\tQComboBox::down-arrow "
    "{background:none;}\t\t\t\t\t\t QComboBox QAbstractItemView {selection-background-color: yellow; "
    "selection-color:black}");
// Same drop-down layout as the edit look, but on light grey rgb(229,229,229) with a zero-width
// right border.
const QString comboLockedStyle = QStringLiteral(
    "QComboBox { font-size:9px ;border: 2px inset "
    "gray;border-width:2px;background-color:rgb(229,229,229);border-right-color: darkgray;border-top-color: "
    "black;border-bottom-color: darkgray;color:black;}\t\t\t\t\t\t\t\t\t\t\t\t  QComboBox::drop-down "
    "{subcontrol-origin: padding;subcontrol-position: top right;width: "
    "15px;\t\t\t\t\t\t\t\t\t\t\t\t\tborder-left-width:0px;border-left-color: darkgray;border-left-style: "
    "inset;border-top-right-radius: "
    "1px;\t\t\t\t\t\t\t\t\t\t\t\t\tborder-bottom-right-radius:1px;border-right-style: "
    "inset;border-right-width:0px;}\t\t\t\t\t\t\t\t\t\t\t\tQComboBox::down-arrow {background:none;}");
// SystemDialog hands this to its keypad highlight: a 1-pixel yellow outset border.
const QString buttonFocusStyle =
    QStringLiteral("QPushButton{border-style:outset ;border-width:1px;border-color: rgb(255,255,0);}");
// With border-width 0, the light top and left and dark bottom and right colours are not drawn. The
// clock dialog passes this as both its normal and its close look.
const QString buttonRaisedStyle =
    QStringLiteral("QPushButton{font-size:10px;border-style:outset ;border-width:0px;;border-top-color: "
                   "rgb(241,241,241);border-bottom-color: rgb(131,125,119);border-right-color: "
                   "rgb(131,125,119);border-left-color: rgb(241,241,241);}");
// A 1-pixel border, grey on the top and left and black on the bottom and right.
const QString buttonOutsetStyle =
    QStringLiteral("QPushButton{font-size:10px;border: 1px outset white;border-width:1px;;border-top-color: "
                   "gray;border-bottom-color: black;border-right-color: black;border-left-color: gray; }");
// Like buttonFocusStyle, but with a 2-pixel border and 10-pixel text.
const QString buttonKeyFocusStyle = QStringLiteral(
    "QPushButton{font-size:10px;border-style:outset ;border-width:2px;;border-color: rgb(255,255,0)}");
const QString buttonPlainStyle = QStringLiteral("QPushButton{font-size:10px ;}");
// A 10-pixel vertical bar whose 11-pixel top and bottom margins hold the 10-pixel arrow buttons.
// Both arrow pictures come from resource paths.
const QString scrollBarStyle = QStringLiteral(
    "QScrollBar:vertical {border: 1px solid grey;background: white;width: 10px;margin: 11px 0 11px 0; "
    "}QScrollBar::handle:vertical {background: blue; min-height: 10px;}QScrollBar::add-line:vertical "
    "{border: 1px solid grey;background: red;height: 10px;subcontrol-position: bottom;\tsubcontrol-origin: "
    "margin;}QScrollBar::sub-line:vertical {border: 1px solid grey;background: #32CC99;height: "
    "10px;\tsubcontrol-position: top;subcontrol-origin: margin;}QScrollBar::up-arrow:vertical{image: "
    "url(:/new/prefix1/image/275.bmp);border: 1px solid grey;width: 10px;height:10px;background: "
    "white;}QScrollBar::down-arrow:vertical {image: url(:/new/prefix1/image/273.bmp);border: 1px solid "
    "grey;width: 10px;height:10px;background: white;}QScrollBar::add-page:vertical, "
    "QScrollBar::sub-page:vertical {background: none;}");
// Built by text replacement, so the searched fragment must match scrollBarStyle character for
// character. If it stops matching, replace changes nothing and the focus look equals the plain
// one. scrollBarStyle is defined earlier in this file, so it is already initialised here.
const QString scrollBarUpFocusStyle =
    QString(scrollBarStyle)
        .replace(QLatin1String("image: url(:/new/prefix1/image/275.bmp);border: 1px solid grey;"),
                 QLatin1String("image: url(:/new/prefix1/image/275-2.bmp);border: 1px solid yellow;"));
// The same for the down arrow: only its picture and border colour change, so the up arrow keeps
// its plain look.
const QString scrollBarDownFocusStyle =
    QString(scrollBarStyle)
        .replace(QLatin1String("image: url(:/new/prefix1/image/273.bmp);border: 1px solid grey;"),
                 QLatin1String("image: url(:/new/prefix1/image/273-2.bmp);border: 1px solid yellow;"));
// Table text is 10 pixels, black on rgb(145,170,200).
const QString tableStyle =
    QStringLiteral("QTableWidget{font-size:10px ;background-color:rgb(145,170,200);color:black; }");
// The two label looks differ only in colour; both are bold 16-pixel text.
const QString labelGreenStyle =
    QStringLiteral("QLabel { font-size:16px ; color:rgb(0,255,0);font-weight: bold;}");
const QString labelRedStyle = QStringLiteral("QLabel { font-size:16px ; color:red;font-weight: bold;}");

// ---- pictures ----

#define IMAGE(name) QStringLiteral(":/new/prefix1/image/" name)

// kSgWaveformCount entries, the same count as sgWaveformNames below, so one index is valid in
// both.
const QString sgWaveformIcons[kSgWaveformCount] = {IMAGE("021.bmp"), IMAGE("015.bmp"), IMAGE("016.bmp"),
                                                   IMAGE("017.bmp"), IMAGE("020.bmp"), IMAGE("018.bmp"),
                                                   IMAGE("019.bmp")};
// Two-entry tables; callers index them with 0 or 1.
const QString sgMuteSmallIcons[2] = {IMAGE("023.bmp"), IMAGE("022.bmp")};
const QString sgMuteIcons[2] = {IMAGE("400.bmp"), IMAGE("399.bmp")};
const QString micChannelIcons[4] = {IMAGE("414.bmp"), IMAGE("410.bmp"), IMAGE("415.bmp"), IMAGE("411.bmp")};
const QString lineChannelIcons[4] = {IMAGE("549.bmp"), IMAGE("547.bmp"), IMAGE("550.bmp"), IMAGE("548.bmp")};
// In order: a low picture, levels 1 to 6, then no battery, then charging.
const QString batteryIcons[kBatteryIconCount] = {
    IMAGE("Batt_Low.bmp"), IMAGE("Batt_1.bmp"),  IMAGE("Batt_2.bmp"),
    IMAGE("Batt_3.bmp"),   IMAGE("Batt_4.bmp"),  IMAGE("Batt_5.bmp"),
    IMAGE("Batt_6.bmp"),   IMAGE("Batt_No.bmp"), IMAGE("Batt_Charge.bmp")};
// Both gauge tables hold kScopeGaugeCount entries, so one index is valid in either.
const QString scopeGaugeShortImages[kScopeGaugeCount] = {
    IMAGE("567.bmp"), IMAGE("568.bmp"), IMAGE("569.bmp"), IMAGE("570.bmp"), IMAGE("571.bmp"),
    IMAGE("572.bmp"), IMAGE("573.bmp"), IMAGE("574.bmp"), IMAGE("575.bmp"), IMAGE("576.bmp")};
const QString scopeGaugeTallImages[kScopeGaugeCount] = {
    IMAGE("577.bmp"), IMAGE("578.bmp"), IMAGE("579.bmp"), IMAGE("580.bmp"), IMAGE("581.bmp"),
    IMAGE("582.bmp"), IMAGE("583.bmp"), IMAGE("584.bmp"), IMAGE("585.bmp"), IMAGE("586.bmp")};

#undef IMAGE

// ---- name tables ----

const QString sgWaveformNames[kSgWaveformCount] = {QStringLiteral("Sweep"),      QStringLiteral("Sine"),
                                                   QStringLiteral("Triangle"),   QStringLiteral("Square"),
                                                   QStringLiteral("Polarity"),   QStringLiteral("Pink Noise"),
                                                   QStringLiteral("White Noise")};
// "Ocatve" is the text the RT60 screen has always shown.
const QString filterModeNames[kFilterModeCount] = {QStringLiteral("Flat"), QStringLiteral("A-Wtd"),
                                                   QStringLiteral("B-Wtd"), QStringLiteral("C-Wtd"),
                                                   QStringLiteral("1 Ocatve")};
