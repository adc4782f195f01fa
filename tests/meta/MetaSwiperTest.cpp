/*
 * Builds a swiper of three pages and three dots from templates and checks that the dots follow the
 * page and the page follows the dots. Indexes count from zero, and half a second is run after each
 * change before the result is read.
 */
#include "app/widgets/controls/Switcher.h"
#include "app/widgets/scrolling/PageScrollSnap.h"
#include "support/WorldTest.h"

namespace pawlora {
namespace {

using MetaSwiperTest = WorldTest;

TEST_F(MetaSwiperTest, PagesAndSwitchesFollowEachOther) {
    resources.Write("Templates/Page.xml", R"(<Node name="Page"/>)");
    resources.Write("Templates/Dot.xml", R"(<Node name="Dot"><Switcher/></Node>)");
    const Node& swiper = Make(R"(
        <Node name="Swiper" size="500 500">
          <MetaSwiper pager="@." switcherGroup="@Dots" switcherContainer="@Dots" pages="Page Page Page" switchers="Dot Dot Dot" startPage="1"/>
          <PageScrollSnap content="@Row" horizontal="true"/>
          <Node name="Row" anchor="left" pivot="left" size="0 500"><HorizontalLayout fit="true"/></Node>
          <Node name="Dots"><SwitcherGroup/></Node>
        </Node>)");
    const Ref<SwitcherGroup> dots = swiper.GetInChildren<SwitcherGroup>();
    RunSeconds(0.5f);
    // The start page alone has to light its dot, before anything is clicked.
    EXPECT_EQ(dots->ActiveSwitcherIndex(), 1);

    dots->GetNode().Child(2).Get<Switcher>()->OnPointerClick({});
    RunSeconds(0.5f);
    EXPECT_EQ(swiper.Get<PageScrollSnap>()->CurrentPage().x, 2);
}

}  // namespace
}  // namespace pawlora
