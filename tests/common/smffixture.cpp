/*
 * Holds the SMF fixture as string constants and writes a chosen element list together with the one
 * stroke list into a folder, handing back both paths.
 */
#include "smffixture.h"

#include "testfonts.h"

namespace velmotest {

// The four characters of both element files.
#define VELMO_SMF_FOUR                                                                                                 \
    "100,2,10,0,0,100,50,11,0,50,100,100\n"                                                                            \
    "200,2,11,0,0,100,50,12,0,50,100,100\n"                                                                            \
    "300,1,12,0,0,100,100\n"                                                                                           \
    "50,1,10,0,0,100,100\n"

const char *const kSmfElements = VELMO_SMF_FOUR;
const char *const kSmfStrokes = "10,ten,1\n"
                                "3,2,5,5,20,20\n"
                                "11,eleven,2\n"
                                "1,2,12,0,0,13,10,0\n"
                                "2,1,7,3\n"
                                "12,flat,1\n"
                                "1,3,5,0,20,10,10,5\n";
// The macro lets the compiler join the four rows with these literals, which it could not do with
// the pointer kSmfElements.
const char *const kSmfNavigatorElements = VELMO_SMF_FOUR "400,2,10,0,0,100,50,11,0,50,100,100\n"
                                                         "250,1,99,0,0,100,100\n"
                                                         "9000,1,11,0,0,100,100\n";

SmfFiles writeSmfFiles(const std::string &folder, const char *elements)
{
    // The names are fixed, so a second call with the same folder replaces the first pair; the
    // folder itself must exist beforehand.
    SmfFiles f{folder + "/e.smf", folder + "/s.smf"};
    writeFile(f.element, elements);
    writeFile(f.stroke, kSmfStrokes);
    return f;
}

} // namespace velmotest
