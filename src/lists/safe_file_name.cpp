// SPDX-License-Identifier: GPL-3.0-or-later
#include "lists/safe_file_name.h"

namespace tolvanir {

QString safeFileName(const QString& name)
{
    QString out = name;
    // Each UTF-16 unit is changed in place, one for one, so the length stays the same; surrogates
    // lie above every code tested and are kept.
    for (QChar& c : out) {
        switch (c.unicode()) {
        case u'/': case u'\\': case u':': case u'*': case u'?':
        case u'"': case u'<': case u'>': case u'|':
            c = u'_';
            break;
        default:
            // C0 controls and DEL become "_" as well: "a:b\n" gives "a_b_".
            if (c.unicode() < 0x20 || c.unicode() == 0x7f)
                c = u'_';
        }
    }
    return out;
}

}  // namespace tolvanir
