/*
 * Runs parseEdsSourceData over a table of key file texts and compares four fields of each result
 * with expected values. The cases cover both kinds of line end, section boundaries, defaults for
 * absent keys and a damaged section header. A new case needs just another row.
 */
#include "desktop/eds_source_data.h"

#include <gtest/gtest.h>

namespace fenra {
namespace {

struct SourceCase {
    const char* what;
    const char* keyFile;
    // Rows fill this in the order displayName, parent, enabled, addressBook. Without a Parent key
    // the parent is expected empty, and without an Enabled key the source counts as enabled: the
    // Birthdays row has neither key and expects an empty parent and true.
    EdsSourceData expected;
};

// Key files as the source registry writes them, with the sections that also hold an Enabled key.
const SourceCase sourceCases[] = {
    {"a local address book",
     "[Data Source]\nDisplayName=Personal\nEnabled=true\nParent=local-stub\n\n"
     "[Address Book]\nBackendName=local\n",
     {"Personal", "local-stub", true, true}},
    {"a book switched off, written with CR LF",
     "[Data Source]\r\nDisplayName=Friends\r\nEnabled=false\r\n[Address Book]\r\n",
     {"Friends", "", false, true}},
    {"Enabled of another section says nothing of the source",
     "[Data Source]\nDisplayName=Work\nEnabled=true\n[Refresh]\nEnabled=false\n"
     "[Address Book]\n[Offline]\nStaySynchronized=false\n",
     {"Work", "", true, true}},
    {"a calendar is no address book",
     "[Data Source]\nDisplayName=Birthdays\n[Calendar]\nBackendName=contacts\n",
     {"Birthdays", "", true, false}},
    {"comments, spaces round the sign, a translated name and a numeric false",
     "# written by hand\n[Data Source]\nDisplayName[de]=Privat\nDisplayName = Private\n"
     "Enabled = 0\n[Address Book]\n",
     {"Private", "", false, true}},
    {"an account's collection, off as a whole",
     "[Data Source]\nDisplayName=me@example.org\nEnabled=false\n[Collection]\n",
     {"me@example.org", "", false, false}},
    {"a damaged file leaves an enabled nothing",
     "DisplayName=Loose\nEnabled=false\n[Data Source\n",
     {"", "", true, false}},
};

TEST(EdsSourceData, ReadsTheDataSourceSectionAndTheKindOfSource) {
    for (const SourceCase& source : sourceCases) {
        // Adds the row's description to a failure, since the checks below are the same lines for
        // every row.
        SCOPED_TRACE(source.what);
        const EdsSourceData data = parseEdsSourceData(QString::fromUtf8(source.keyFile));
        EXPECT_EQ(data.displayName, source.expected.displayName);
        EXPECT_EQ(data.parent, source.expected.parent);
        EXPECT_EQ(data.enabled, source.expected.enabled);
        EXPECT_EQ(data.addressBook, source.expected.addressBook);
    }
}

} // namespace
} // namespace fenra
