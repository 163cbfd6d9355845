#include <gtest/gtest.h>

#include <string>

#include "engine/data/XmlResource.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Resources.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

struct XmlResourceTest : testsupport::EngineTest {
    void SetUp() override {
        EngineTest::SetUp();
        Resources::SetRoot(data.File("Resources"));
    }
    void TearDown() override {
        Resources::SetRoot("");
        EngineTest::TearDown();
    }
};

TEST_F(XmlResourceTest, LoadsAResourceByPath) {
    FileSystem::WriteAtomic(data.File("Resources/Data/Rooms.xml"),
                            "<rooms><room id=\"1\" name=\"Living\"/><room id=\"2\" name=\"Bed\"/></rooms>");
    pugi::xml_document doc;
    ASSERT_TRUE(XmlResource::Load("Data/Rooms", doc));
    int count = 0;
    for (pugi::xml_node room : doc.child("rooms").children("room")) {
        ++count;
        EXPECT_GT(room.attribute("id").as_int(), 0);
    }
    EXPECT_EQ(count, 2);
    EXPECT_STREQ(doc.child("rooms").first_child().attribute("name").value(), "Living");
}

TEST_F(XmlResourceTest, MissingAndMalformedDocumentsAreLoggedAndEmpty) {
    pugi::xml_document doc;
    EXPECT_FALSE(XmlResource::Load("Data/Nothing", doc));
    EXPECT_TRUE(Logged("'Data/Nothing' is missing"));

    FileSystem::WriteAtomic(data.File("Resources/Data/Bad.xml"), "<rooms><room></rooms>");
    Resources::Reset();  // the index was built before the file existed
    EXPECT_FALSE(XmlResource::Load("Data/Bad", doc));
    EXPECT_TRUE(Logged("is not valid XML"));
    EXPECT_TRUE(doc.first_child().empty());

    EXPECT_FALSE(XmlResource::Parse("", doc, "empty text"));
    EXPECT_TRUE(Logged("empty text is not valid XML"));
}

}  // namespace
