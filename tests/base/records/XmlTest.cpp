/*
 * Checks the tree that ParseXml builds, including the line kept for each element, and that bad
 * input is refused with the source and line or the limit it broke.
 */
#include "base/records/Xml.h"

#include "base/Error.h"

#include <gmock/gmock.h>

namespace vg {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Xml, KeepsElementsAttributesAndLines) {
    // Text and comments make no children, so a has two, and c stands on the fourth line.
    const XmlElement root = ParseXml("<a x=\"1\">\n  text <!-- note -->\n  <b/>\n  <c y='&amp;'/>\n</a>", "test");
    ASSERT_EQ(root.children.size(), 2u);
    EXPECT_EQ(root.attributes, (std::vector<std::pair<std::string, std::string>>{{"x", "1"}}));
    EXPECT_EQ(root.children[1].tag, "c");
    EXPECT_EQ(root.children[1].attributes[0].second, "&");
    EXPECT_EQ(root.children[1].line, 4);
}

TEST(Xml, BadInputNamesTheSourceAndTheLine) {
    // Well formed on purpose, so that depth alone can be the reason for refusing it.
    std::string deep;
    for (int i = 0; i < 100'000; ++i) deep += "<n>";
    for (int i = 0; i < 100'000; ++i) deep += "</n>";
    const std::pair<std::string, const char*> cases[] = {
        {"", "file.xml:1:"},         {"<a>\n<b>\n</a>", "file.xml:3:"},        {"<a x=1/>", "file.xml:1:"},
        {deep, "nested too deeply"}, {std::string(9 << 20, ' '), "too large"},
    };
    for (const auto& [text, message] : cases)
        EXPECT_THAT([&] { ParseXml(text, "file.xml"); }, ThrowsMessage<Error>(HasSubstr(message))) << message;
}

} // namespace vg
