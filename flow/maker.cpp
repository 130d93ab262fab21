// The maker's notice and the title line that carries it.
#include "flow/maker.h"

#include "platform/codepage.h"
#include "platform/text_console.h"

const ByLanguage MAKERS_NOTICE = {"(c) 1999 von Quorvane"_cp850, "(c) 1999 by Quorvane"_cp850};

void writeTitleLine(std::string_view title, Language language) {
    writeText(title);
    writeText(" "_cp850);
    writeText(inLanguage(MAKERS_NOTICE, language));
    endLine();
}
