/*
 * Builds nodes from XML and checks how styles, includes, parameters and links turn into
 * components, and how mistakes are reported. The fixture writes a style sheet and the template
 * Frame into the resource folder, and registers Sign as the component that receives the
 * attributes. Build takes XML text directly, while Instantiate takes the name of a template file,
 * which is what lets an error name its file and line.
 */
#include "engine/templates/template.hpp"

#include "engine/resources/resources.hpp"
#include "engine/resources/xml.hpp"
#include "engine/templates/binder.hpp"
#include "support/engine_test.hpp"

namespace kalvora {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Shows the outcome of binding through its three members. An attribute that the XML leaves out
// keeps the initial value given here, so "blank" and 0 mean that nothing was bound.
struct Sign : Component {
  void Bind(Binder& binder) override {
    binder.Read("words", words);
    binder.Read("weight", weight);
    // With no post attribute the link looks for a node called post and may stay empty. A name
    // given in the XML has to exist, or building fails.
    binder.LinkOptional("post", post);
  }

  std::string words = "blank";
  int weight = 0;
  Ref<Node> post;
};

class TemplateTest : public EngineTest {
 protected:
  TemplateTest() {
    WriteResource("Styles/Test.xml", R"(<styles>
      <style name="light" weight="1" words="light"/>
      <style name="heavy" weight="9"/>
    </styles>)");
    Restart();  // Styles are read with the first template.
    RegisterComponents<Sign>();
    // The parameter words has no default, so without an argument the attribute that uses it is
    // dropped and Sign stays "blank". badge defaults to false, which leaves its node out. The slot
    // receives the child nodes of the include.
    WriteResource("Frame.xml", R"xml(<node name="frame" size="10 10">
      <param name="words"/>
      <param name="badge" value="false"/>
      <Sign words="$(words)" weight="3"/>
      <node name="badge" if="$(badge)"/>
      <node name="inside"><slot/></node>
    </node>)xml");
  }
};

TEST_F(TemplateTest, OwnAttributesWinAndThenTheLaterStyle) {
  // Both styles set weight, and the later one turns 1 into 9. Only "light" sets words, so that
  // value stays.
  const Sign& styled = *Build(R"(<node><Sign style="light heavy"/></node>)").Get<Sign>();
  EXPECT_EQ(styled.weight, 9);
  EXPECT_EQ(styled.words, "light");
  EXPECT_EQ(Build(R"(<node><Sign style="heavy" weight="2"/></node>)").Get<Sign>()->weight, 2);
}

TEST_F(TemplateTest, AnIncludeTakesParametersOverridesAndContent) {
  // The inner Sign changes the one that Frame already has, weight 3 becoming 4, instead of adding
  // a second. The node goes into the slot.
  Node& full = Build(R"(<include src="Frame" name="mine" words="hello" badge="true">
    <Sign weight="4"/>
    <node name="post"/>
  </include>)");
  EXPECT_EQ(full.name(), "mine");
  EXPECT_EQ(full.components().size(), 1u);
  EXPECT_EQ(full.Get<Sign>()->words, "hello");
  EXPECT_EQ(full.Get<Sign>()->weight, 4);
  EXPECT_NE(full.Find("badge"), nullptr);
  ASSERT_NE(full.Find("inside/post"), nullptr);
  // The link finds a node that came in through the slot, so links are resolved after the content
  // is in place.
  EXPECT_EQ(full.Get<Sign>()->post.get(), full.Find("inside/post"));

  Node& plain = Build(R"(<include src="Frame"/>)");
  EXPECT_EQ(plain.Get<Sign>()->words, "blank");
  EXPECT_EQ(plain.Find("badge"), nullptr);
}

TEST_F(TemplateTest, AMistakeNamesItsFileAndLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"<Sing/>", "no such component"},
      {R"(<Sign wieght="1"/>)", "unknown attribute wieght"},
      {R"(<Sign weight="much"/>)", "cannot use weight"},
      {R"(<Sign post="nowhere"/>)", "no node named nowhere"},
      {R"(<node style="plain"/>)", "unknown style"},
      {R"(<include src="Nothing"/>)", "no template"},
      {R"(<include src="Wrong0"><Sign words=</include>)", ""},
  };
  // The files become Wrong0 to Wrong6. The last is malformed XML, and the message must name
  // Wrong6.xml rather than Wrong0.xml, which it mentions.
  for (int number = 0; const auto& [element, problem] : cases) {
    const std::string name = fmt::format("Wrong{}", number++);
    WriteResource(name + ".xml", fmt::format("<node>\n\n{}\n</node>", element));
    EXPECT_THAT([&] { Instantiate(name); }, ThrowsMessage<ResourceError>(AllOf(
                                                HasSubstr(name + ".xml:3"), HasSubstr(problem))));
  }

  WriteResource("Loop.xml", R"(<include src="Loop"/>)");
  EXPECT_THAT([] { Instantiate("Loop"); }, ThrowsMessage<ResourceError>(HasSubstr("cycle")));
}

TEST_F(TemplateTest, ANameCannotLeaveTheResources) {
  const std::string outside = folder.path() / "data/preferences.db";
  // The file must exist, or the refusals below would prove nothing.
  ASSERT_TRUE(std::filesystem::exists(outside));
  EXPECT_FALSE(Resources::Locate(outside));
  EXPECT_FALSE(Resources::Locate("../data/preferences.db"));
  // The 14 bytes include a zero after "Frame.xml". A lookup that stopped there would find the
  // template, so the name must be refused as a whole.
  EXPECT_FALSE(Resources::Locate(std::string("Frame.xml\0.png", 14)));
  EXPECT_TRUE(Resources::Locate("Frame.xml"));
}

}  // namespace
}  // namespace kalvora
