// The overwrite prompt: its question, and the answer its owner reads once it is hidden.

// The form's header is generated inside the core library's build; naming it here lets this
// program generate its own copy.
#include "ui_framememwarn.h"

#include "memory/ovkframememwarn.h"

#include <QTest>

namespace {

// Counts key presses that reach whatever object it filters, and returns false so each event still
// goes on to its target.
struct KeyCounter : QObject {
    int keys = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::KeyPress) ++keys;
        return false;
    }
};

} // namespace

class TstFrameMemWarn : public QObject {
    Q_OBJECT

  private slots:
    // Checks the prompt as built: it keeps the message, fixes its own position and size, and
    // starts with no answer.
    void construction() {
        QWidget owner;
        ovkFrameMemWarn warn(&owner, Qt::Window, "Overwritting Memory3 ?");
        QCOMPARE(warn.message(), QStringLiteral("Overwritting Memory3 ?"));
        // Masking keeps only the window type, so hint bits are ignored; Qt::Window was passed, yet
        // a splash screen is expected.
        QCOMPARE(warn.windowFlags() & Qt::WindowType_Mask, Qt::SplashScreen);
        QCOMPARE(warn.pos(), QPoint(89, 77));
        QCOMPARE(warn.size(), QSize(250, 100));
        QVERIFY(!warn.isAccepted());
    }

    void newQuestionReplacesTheOld() {
        QWidget owner;
        ovkFrameMemWarn warn(&owner, {}, "Overwritting ?");
        warn.setMessage("Overwritting Memory7 ?");
        QCOMPARE(warn.label->text(), QStringLiteral("Overwritting Memory7 ?"));
        // Shown as it came, never as markup.
        warn.setMessage("<b>x</b>");
        // The format is checked rather than the drawn text, so a message like "<b>x</b>" shows its
        // tags literally.
        QCOMPARE(warn.label->textFormat(), Qt::PlainText);
    }

    // Each row is a series of answers to one prompt; accepted holds, at the same index, the
    // isAccepted() value expected after that answer.
    void answers_data() {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QList<bool>>("accepted");
        QTest::newRow("Ok") << QStringList{"ok"} << QList<bool>{true};
        QTest::newRow("Ok then Close") << QStringList{"ok", "close"} << QList<bool>{true, false};
        QTest::newRow("Escape counts as Close") << QStringList{"ok", "escape"} << QList<bool>{true, false};
        QTest::newRow("window close counts as Close")
            << QStringList{"ok", "window"} << QList<bool>{true, false};
        // The reverse of the second row: a later answer replaces an earlier one in both
        // directions.
        QTest::newRow("Close then Ok") << QStringList{"close", "ok"} << QList<bool>{false, true};
    }
    void answers() {
        QFETCH(QStringList, answers);
        QFETCH(QList<bool>, accepted);
        QWidget owner;
        ovkFrameMemWarn warn(&owner, {}, "Overwritting ?");
        for (int i = 0; i < answers.size(); ++i) {
            warn.show();
            QVERIFY(!warn.isAccepted()); // an old answer never counts for a new question
            const QString& a = answers.at(i);
            // Any word other than the three named falls to close(), which is how "window" rows
            // stand for closing the window itself.
            if (a == "ok")
                QTest::mouseClick(warn.pushButtonOk, Qt::LeftButton);
            else if (a == "close")
                QTest::mouseClick(warn.pushButtonClose, Qt::LeftButton);
            else if (a == "escape")
                QTest::keyClick(&warn, Qt::Key_Escape);
            else
                warn.close();
            // Every kind of answer must hide the prompt.
            QVERIFY(!warn.isVisible());
            QCOMPARE(warn.isAccepted(), accepted.at(i));
        }
    }

    // A Left key sent to the prompt must reach the owner's filter exactly once and leave the
    // prompt open.
    void keysGoToTheOwnerFirst() {
        QWidget owner;
        KeyCounter counter;
        owner.installEventFilter(&counter);
        ovkFrameMemWarn warn(&owner, {}, "Overwritting ?");
        warn.show();
        QTest::keyClick(&warn, Qt::Key_Left);
        QCOMPARE(counter.keys, 1);
        QVERIFY(warn.isVisible());
    }
};

// The moc include is needed because the Q_OBJECT test class lives in this .cpp.
QTEST_MAIN(TstFrameMemWarn)
#include "tst_framememwarn.moc"
