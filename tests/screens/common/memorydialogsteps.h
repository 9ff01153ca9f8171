#pragma once
// The steps the spectrum screens' quick-memory and stored-result tests share: the main
// window's handling of a file-list packet as a window sees it, the memory dialog opened the way
// a user does (File, then the instrument's lists), a name picked and confirmed, and the Mem
// key's colour. F is a screen's fixture (RtaFixture, FftFixture). The RT60 file tests take the
// packet steps and the name field from here as well.

#include "link/packetbuffers.h"
#include "memory/ovkframemem.h"

#include <QColor>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTableWidget>
#include <QTest>

#include <cstring>

namespace memsteps {

inline void setFileNames(const QStringList& names) {
    std::memset(fileNameList, 0, sizeof(fileNameList));
    for (int i = 0; i < names.size(); ++i) {
        const QByteArray b = names.at(i).toLatin1();
        std::memcpy(fileNameList[i], b.constData(), size_t(qMin(int(b.size()), kFileNameSize)));
    }
}

// The main window's handling of a file-list packet, as far as the window sees it.
template <class Window> void listPacket(Window* w, int kind, const QStringList& names) {
    setFileNames(names);
    if (kind == 0) w->showSdFileList(int(names.size()));
    if (kind == 1) w->showMemFileList(int(names.size()));
    if (kind == 2) w->showKmo8FileList(int(names.size()));
}

inline QByteArray nameField(const char* name) {
    QByteArray b(name);
    b.append(QByteArray(12 - b.size(), '\0'));
    return b;
}

inline QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Opens the memory dialog the way a user does: File, then the instrument's lists.
template <class F>
ovkFrameMem* openDialog(F& f, const QStringList& kmo8 = {}, const QStringList& memory = {}) {
    QTest::mouseClick(f.ui().pushButtonFile, Qt::LeftButton);
    listPacket(f.w, 2, kmo8);
    listPacket(f.w, 1, memory);
    listPacket(f.w, 0, {});
    return f.w->memories()->fileDialog();
}

// Picks operation, place and the cell at (0, 0) of that place's table, then Ok.
inline void confirmPicked(ovkFrameMem* dlg, int operation, const char* place) {
    dlg->comboBoxMode->setCurrentIndex(operation);
    dlg->comboBoxStorage->setCurrentIndex(dlg->comboBoxStorage->findText(QLatin1String(place)));
    QTableWidget* table =
        QLatin1String(place) == QLatin1String("MEMORY") ? dlg->tableWidgetMem : dlg->tableWidgetKmo8;
    emit table->cellPressed(0, 0);
    QTest::mouseClick(dlg->pushButtonOk, Qt::LeftButton);
}

template <class F> QColor memKeyColour(const F& f) {
    const QPushButton* key = f.ui().pushButtonMem;
    return key->palette().color(QPalette::Active, key->foregroundRole());
}

} // namespace memsteps
