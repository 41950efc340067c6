// Our script in every frame, in a world that the page's own scripts cannot reach. It tells what the engine
// does not: when a frame gets a new document, when an inner frame has loaded, and the page's exact measures.
#pragma once

#include <QString>
#include <QWebEngineScript>

#include <optional>

namespace qb {

struct PageMeasures {
    int ScrollTop = 0;
    int ScrollHeight = 0;
    int ClientHeight = 0;
};

struct ProbeReport {
    enum Kind { Created, Measured, Jumped, FrameLoaded };

    Kind What = Measured;
    QString Text; // Created: the document's media type; FrameLoaded: the frame's address
    PageMeasures Measures;
};

QWebEngineScript ProbeScript();
/// The probe reports through the console; nothing for a message that is not its own.
std::optional<ProbeReport> ParseProbeReport(const QString& consoleMessage);

} // namespace qb
