/*
 * Packet codes the instrument sends, one enum per mode group, plus the mode-entered code that
 * every measurement group shares. A number means something only inside its group. For example, 5
 * is the second channel's bars for RTA but the first channel's THD for THD, and 35 is RTA's
 * running flag but THD's generator-off report. A dispatcher must therefore pick the enum by mode
 * before comparing codes.
 */
#pragma once
// The codes of the packets the instrument sends, one table per link group.

#include <cstdint>

// No measurement enum below reuses 2, so this code does not collide with a group's own reports;
// the system group does use 2, for its clock text.
inline constexpr int32_t kCodeModeEntered = 2; // every measurement group: the mode was entered

enum RtaReportCode : int32_t {
    RtaReportCh1Bars = 4,
    RtaReportCh2Bars = 5,
    RtaReportSettings = 6,
    RtaReportReadouts = 7,
    RtaReportStatus = 8,
    RtaReportSgFreqText = 14,
    RtaReportSgState = 15,
    RtaReportSubSumBars = 23,
    RtaReportSgOn = 25,
    RtaReportRunning = 35,
    RtaReportFileList = 40,
    RtaReportSgDeviceSettings = 97,
};

enum FftReportCode : int32_t {
    FftReportCh1Columns = 4,
    FftReportCh2Columns = 5,
    FftReportSettings = 6,
    FftReportReadouts = 7,
    FftReportStatus = 8,
    FftReportSgState = 15,
    FftReportGraphPage = 32,
    FftReportMemory = 38,
    FftReportFileList = 43,
    FftReportSgDeviceSettings = 53,
    FftReportSgFreqText = 65,
    FftReportSgOff = 66,
    FftReportSubSumColumns = 99,
};

enum Rt60ReportCode : int32_t {
    Rt60ReportSettings = 6,
    Rt60ReportLevels = 7,
    Rt60ReportStatus = 8,
    Rt60ReportSgState = 15,
    Rt60ReportResults = 19,
    Rt60ReportSetupDialog = 41,
    Rt60ReportFileList = 54,
    Rt60ReportBothTriggers = 57,
    Rt60ReportSgFreqText = 65,
    Rt60ReportSgOff = 66,
    Rt60ReportMeasurementState = 67,
    Rt60ReportRunState = 68,
    Rt60ReportCh1Curve = 69,
    Rt60ReportCh2Curve = 70,
    Rt60ReportSgDeviceSettings = 96,
    Rt60ReportTrigger = 101,
    Rt60ReportCh1Trigger = 102,
    Rt60ReportCh2Trigger = 103,
};

// Shifted against RTA and FFT: settings are 8 and status 9 here, not 6 and 8, and 6 is the second
// channel's THD.
enum ThdReportCode : int32_t {
    ThdReportCh1Thd = 5,
    ThdReportCh2Thd = 6,
    ThdReportReadouts = 7,
    ThdReportSettings = 8,
    ThdReportStatus = 9,
    ThdReportSgState = 33,
    ThdReportSgFreqText = 34,
    ThdReportSgOff = 35,
    ThdReportSgDeviceSettings = 97,
};

// From 250 to 255 the channel pairs run second channel first, so each first-channel code is one
// above its second-channel partner.
enum MeterReportCode : int32_t {
    MeterReportSettings = 6,
    MeterReportReadouts = 7,
    MeterReportStatus = 9,
    MeterReportPhaseText = 32,
    MeterReportSgState = 40,
    MeterReportSgFreqText = 42,
    MeterReportSgOff = 66,
    MeterReportSgDeviceSettings = 97,
    MeterReportCh1MaxRms = 99,
    MeterReportCh2MaxRms = 100,
    MeterReportRangeKeys = 101,
    MeterReportUnit = 102,
    MeterReportCh2Bar = 250,
    MeterReportCh1Bar = 251,
    MeterReportCh2Freq = 252,
    MeterReportCh1Freq = 253,
    MeterReportCh2Rms = 254,
    MeterReportCh1Rms = 255,
};

enum PhaseReportCode : int32_t {
    PhaseReportSettings = 6,
    PhaseReportReadouts = 7,
    PhaseReportPhaseText = 8,
    PhaseReportRangeText = 9,
    PhaseReportStatus = 23,
    PhaseReportSgState = 40,
    PhaseReportSgFreqText = 42,
    PhaseReportSgOff = 66,
    PhaseReportSgDeviceSettings = 97,
    PhaseReportPoints = 255,
};

// Readouts are 10 here, not 7, and the traces end the range with the second channel at 254 and the
// first at 255.
enum ScopeReportCode : int32_t {
    ScopeReportSettings = 6,
    ScopeReportStatus = 8,
    ScopeReportRangeText = 9,
    ScopeReportReadouts = 10,
    ScopeReportTriggerText = 23,
    ScopeReportHorizonText = 24,
    ScopeReportSgState = 40,
    ScopeReportSgFreqText = 42,
    ScopeReportSgStatus = 67,
    ScopeReportSgDeviceSettings = 97,
    ScopeReportCh2Trace = 254,
    ScopeReportCh1Trace = 255,
};

enum PolarityReportCode : int32_t {
    PolarityReportSettings = 6,
    PolarityReportReadouts = 7,
    PolarityReportStatus = 8,
    PolarityReportRangeText = 9,
    PolarityReportSgState = 40,
    PolarityReportSgFreqText = 42,
    PolarityReportSgOff = 66,
    PolarityReportCh1State = 68,
    PolarityReportCh2State = 69,
    PolarityReportSgDeviceSettings = 97,
};

// Status and running are 14 and 15, where RTA, FFT and RT60 use 15 for the generator state.
enum LeqReportCode : int32_t {
    LeqReportSettings = 6,
    LeqReportReadouts = 7,
    LeqReportStatus = 14,
    LeqReportRunning = 15,
    LeqReportSgState = 40,
    LeqReportSgFreqText = 42,
    LeqReportSgStatus = 67,
    LeqReportSgDeviceSettings = 97,
    LeqReportCh1Bars = 99,
    LeqReportCh2Bars = 100,
    LeqReportCh1Max = 101,
    LeqReportCh2Max = 102,
};

// System reports (mode 17).
enum SystemReportCode : int32_t {
    // The system menu's dialog reports use 4, 81, 85 and 89 of these: time, auto power, display
    // and status.
    ReportBattery = 1,
    ReportClockText = 2,
    ReportSdCard = 3,
    ReportDeviceTime = 4,
    ReportAutoPower = 81,
    ReportDisplay = 85,
    ReportStatus = 89,
    ReportClip = 112,
};
