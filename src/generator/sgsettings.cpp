#include "generator/sgsettings.h"

#include "link/streamdata.h"

#include <QDebug>

SgSettings SgSettings::fromValues(int sg, int status, int s1, int s2, int s3, int s4, int s5, int s6) {
    SgSettings s;
    s.SG = sg;
    s.Status = status;
    s.Setup1 = s1;
    s.Setup2 = s2;
    s.Setup3 = s3;
    s.Setup4 = s4;
    s.Setup5 = s5;
    s.Setup6 = s6;
    return s;
}

QByteArray SgSettings::toBytes() const {
    const int32_t v[8] = {SG, Status, Setup1, Setup2, Setup3, Setup4, Setup5, Setup6};
    QByteArray out(kBytes, '\0');
    for (int i = 0; i < 8; ++i)
        writeLe32(reinterpret_cast<unsigned char*>(out.data()) + 4 * i, v[i]);
    return out;
}

bool SgSettings::operator==(const SgSettings& o) const {
    return SG == o.SG && Status == o.Status && Setup1 == o.Setup1 && Setup2 == o.Setup2 &&
           Setup3 == o.Setup3 && Setup4 == o.Setup4 && Setup5 == o.Setup5 && Setup6 == o.Setup6;
}

SgStoredRows sgStartRows() {
    // The settings files' defaults, with Sine on 1 KHz rather than on the lowest frequency.
    return {0,
            0,
            0,
            10,
            0,
            0,
            /* Sine */ 0,
            kSgSineOneKilohertz,
            7,
            /* Triangle */ 0,
            0,
            7,
            /* Square */ 0,
            0,
            7,
            /* Polarity */ 0,
            0,
            7,
            /* Pink */ 0,
            7,
            0,
            0,
            /* White */ 0,
            7,
            0,
            0};
}

namespace {

// The waveform whose values hold stored slot `slot`, and the value's position among them.
bool slotOwner(int slot, int* waveform, int* position) {
    for (int w = 0; w < kSgWaveforms; ++w) {
        const SgWaveformSlots& s = sgWaveformSlots[w];
        if (slot >= s.firstStored && slot < s.firstStored + s.count) {
            *waveform = w;
            *position = slot - s.firstStored;
            return true;
        }
    }
    return false;
}

} // namespace

std::array<int, kSgRows> sgRowValues(const SgStoredRows& rows, int waveform) {
    std::array<int, kSgRows> values;
    values.fill(-1);
    if (!sgIsWaveform(waveform)) return values;
    const SgWaveformSlots& s = sgWaveformSlots[waveform];
    for (int k = 0; k < s.count; ++k)
        values[s.rows[k]] = rows[s.firstStored + k];
    return values;
}

int sgStoredRowLimit(int slot, const SgStoredRows& rows) {
    int waveform = 0;
    int position = 0;
    if (!slotOwner(slot, &waveform, &position)) return 0;
    const SgWaveformSlots& s = sgWaveformSlots[waveform];
    const SgRowLayout& layout = sgRowMap[waveform][s.rows[position]];
    if (layout.kind == SgRowKind::FilterFrequency) {
        // Filter Mode is row 4 of the same waveform, stored just before the filter frequency.
        return sgFilterFrequencyList(rows[slot - 1]).count;
    }
    return layout.list.count;
}

SgStoredRows sgMergeStoredRows(const SgStoredRows& current, const int32_t* values, const bool* readable) {
    SgStoredRows merged = current;
    for (int slot = 0; slot < kSgStoredRows; ++slot) {
        const int32_t v = values[slot];
        const bool ok = readable == nullptr || readable[slot];
        // The limit of a filter frequency depends on the filter mode taken one slot earlier.
        const int limit = sgStoredRowLimit(slot, merged);
        if (ok && v >= 0 && v < limit) {
            merged[slot] = v;
        } else if (ok && limit == 0) {
            // A filter frequency while the filter is "Flat": there is no list to check it
            // against and nothing shows it; keep what was there.
        } else {
            qDebug("generator row value %d of slot %d ignored (%s, list of %d)", v, slot,
                   ok ? "out of range" : "no number", limit);
        }
    }
    return merged;
}

SgStoredRows sgRowsFromRecord(const int32_t* values, const bool* readable) {
    SgStoredRows rows;
    for (int slot = 0; slot < kSgStoredRows; ++slot) {
        const bool ok = readable == nullptr || readable[slot];
        rows[slot] = ok ? values[slot] : -1;
        if (!ok) qDebug("generator row value of slot %d holds no number: no selection", slot);
    }
    for (int slot = 0; slot < kSgStoredRows; ++slot) {
        // A filter frequency's list follows the filter mode of the same record.
        const int limit = sgStoredRowLimit(slot, rows);
        if (limit > 0 && (rows[slot] < 0 || rows[slot] >= limit))
            qDebug("generator row value %d of slot %d outside its list of %d", rows[slot], slot, limit);
    }
    return rows;
}

bool SgDeviceSettings::readField(const char* field, int32_t* value) {
    int i = 0;
    while (i < kFieldBytes && (field[i] == ' ' || (field[i] >= '\t' && field[i] <= '\r')))
        ++i;
    bool negative = false;
    if (i < kFieldBytes && (field[i] == '+' || field[i] == '-')) {
        negative = field[i] == '-';
        ++i;
    }
    int32_t v = 0;
    bool digits = false;
    for (; i < kFieldBytes && field[i] >= '0' && field[i] <= '9'; ++i) {
        v = v * 10 + (field[i] - '0'); // at most four digits: no overflow
        digits = true;
    }
    *value = digits ? (negative ? -v : v) : 0;
    return digits;
}

SgDeviceSettings SgDeviceSettings::fromBytes(const char* data) {
    SgDeviceSettings r;
    for (int i = 0; i < kFields; ++i)
        r.readable[i] = readField(data + i * kFieldBytes, &r.fields[i]);
    return r;
}
