#pragma once
// Where a channel readout of the measurement screens (level meter, THD+N) sits in its host: it
// fills the host from (0, 0); in a readout taller than 227 (a channel shown alone) its contents
// are drawn 50 lower and its clip popup 53 lower than centred.

class QWidget;

// readout: the readout itself; inner: the widget holding its contents; popup: its clip popup.
void placeMeasureReadout(QWidget* readout, QWidget* inner, QWidget* popup, int width, int height);
