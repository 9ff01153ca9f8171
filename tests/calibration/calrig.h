#pragma once
// The calibration windows as the program has them: the main window on loopback in a working
// folder of its own (its start-up completion writes the settings files), the windows built and
// opened through its openers, and a hand that answers the save question while it runs.

#include "app/modewindowtable.h"
#include "app/ovkformmain.h"
#include "calibration/ovkformcal.h"
#include "calibration/ovkformcalfactory.h"
#include "calibration/ovkframecalsave.h"
#include "fakeinstrument.h"
#include "settings/filebytes.h"
#include "settings/settingsdefaults.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

struct CalRig {
    CalRig() {
        oldDir = QDir::currentPath();
        QDir::setCurrent(dir.path());
        QDir().mkdir(QStringLiteral("Param"));
        const quint16 port = FakeInstrument::freeUdpPort();
        inst.setProgram(QHostAddress(QHostAddress::LocalHost), port);
        w = std::make_unique<ovkFormMain>(LinkConfig::loopback(port, inst.port()));
        w->stopTimers();
        w->show();
    }
    ~CalRig() {
        w.reset();
        QDir::setCurrent(oldDir);
    }

    ovkFormCal* openUser() {
        w->on_pushButtonCali_released();
        return qobject_cast<ovkFormCal*>(w->windowAt(WindowCal));
    }
    ovkFormCalFactory* openFactory(int kind) {
        if (kind == CalFactoryMic) w->on_pushButtonCalMic_released();
        if (kind == CalFactoryLine) w->on_pushButtonCalLine_released();
        if (kind == CalFactorySG) w->on_pushButtonCalSG_released();
        return qobject_cast<ovkFormCalFactory*>(w->windowAt(WindowCalFactory));
    }

    static QByteArray bytes(SettingsFile file) { return readBytes(settingsFilePath(file)); }
    // Replaces the line "key=..." of a file on disk (a value stored by an earlier run).
    static void setLine(SettingsFile file, const QByteArray& key, const QByteArray& value) {
        QByteArray content = bytes(file);
        const int at = int(content.indexOf("\n" + key + "=")) + 1;
        QVERIFY(at > 0);
        const int end = int(content.indexOf('\n', at));
        content.replace(at, end - at, key + "=" + value);
        QVERIFY(writeBytes(settingsFilePath(file), content));
    }
    // A file's bytes with one line replaced, for comparing what was written.
    static QByteArray withLine(QByteArray content, const QByteArray& key, const QByteArray& value) {
        const int at = int(content.indexOf("\n" + key + "=")) + 1;
        const int end = int(content.indexOf('\n', at));
        content.replace(at, end - at, key + "=" + value);
        return content;
    }

    QTemporaryDir dir;
    QString oldDir;
    FakeInstrument inst;
    std::unique_ptr<ovkFormMain> w;
};

// Answers every save question asked while it lives with Ok or Close, and counts them.
class PromptHand : public QObject {
  public:
    explicit PromptHand(bool ok) : ok(ok) {
        connect(&timer, &QTimer::timeout, this, [this] {
            ovkFrameCalSave* prompt = nullptr;
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* p = qobject_cast<ovkFrameCalSave*>(top); p && p->isVisible()) prompt = p;
            // Ok and Close hide the prompt at once, so a visible one is always a new question.
            if (!prompt || !prompt->isVisible()) return;
            ++asked;
            title = prompt->form().stackedWidget->currentWidget()->findChild<QLabel*>()->text();
            QPushButton* key = this->ok ? prompt->form().pushButtonOk : prompt->form().pushButtonClose;
            key->click();
        });
        timer.start(5);
    }
    bool ok;
    int asked = 0;
    QString title;

  private:
    QTimer timer;
};
