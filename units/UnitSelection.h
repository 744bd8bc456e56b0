#pragma once

#include <QString>
#include <QStringList>

namespace units {

// Selects exactly the named units in the running model's unit list, as taps on
// the settings drawer's rows do, so the connection manager connects them; a named
// unit not listed yet is taken as discovery reports it. Before any discovery
// nothing would connect, so it starts one. Empty on success, else what went wrong.
QString SelectOnly(const QStringList& names);

}  // namespace units
