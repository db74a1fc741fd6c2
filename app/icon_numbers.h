// What each picture of the general icon set (File/icon2/s_NNN.png, 16 x 16)
// shows, by its number. Screens name icons through these constants; the
// asset generator draws each number for the role given here. Numbers fixed
// by the game's screens keep them; the rest were assigned by this game.
#pragma once

namespace icon {

// Management departments (tactics tabs and tactic icons).
constexpr int kDeptManagement = 0;
constexpr int kDeptFinance = 1;
constexpr int kDeptConstruction = 2;
constexpr int kDeptDevelopment = 3;
constexpr int kAllTactics = 4;
constexpr int kDeptPromotion = 7;
constexpr int kDepartments[5] = {kDeptManagement, kDeptFinance, kDeptConstruction, kDeptDevelopment,
                                 kDeptPromotion};

// Window buttons (index = window) and top-bar marks.
constexpr int kHunters = 5;  // customers window, hunter count
constexpr int kWeapons = 6;
constexpr int kApplicants = 8;
constexpr int kClerks = 9;
constexpr int kCraftsmen = 10;
constexpr int kCompany = 11;  // company window, shop state
constexpr int kLog = 12;
constexpr int kFinance = 13;
constexpr int kTactics = 14;  // tactics window, MP
constexpr int kMedalBronze = 15;
constexpr int kMedalSilver = 16;
constexpr int kMedalGold = 17;
constexpr int kWeatherFirst = 18;  // 18 clear, 19 cloudy, 20 rain, 21 storm
constexpr int kNew = 22;
constexpr int kMode = 23;
constexpr int kFeatured = 24;      // featured-weapons folder
constexpr int kWeekdayFirst = 25;  // 25..31: Monday .. Sunday
constexpr int kCategorySword = 32;
constexpr int kCategorySpear = 33;
constexpr int kCategoryAxe = 34;
constexpr int kTrend = 35;
constexpr int kCategoryBow = 36;
constexpr int kCategories[4] = {kCategorySword, kCategorySpear, kCategoryAxe, kCategoryBow};
constexpr int kNewWeapons = 37;    // new-weapons folder
constexpr int kDiscontinued = 38;  // discontinued folder
constexpr int kInspiration = 39;   // undeveloped weapon tile
constexpr int kKeyAttack = 40;     // weapon window keys and tooltip rows
constexpr int kKeyDurability = 41;
constexpr int kKeyAppeal = 42;
constexpr int kKeyTime = 43;
constexpr int kKeyPrice = 44;
constexpr int kKeyMargin = 45;
constexpr int kUnknownWeapon = 46;  // catalogue placeholder
constexpr int kCategoryPickaxe = 47;
constexpr int kClosedSign = 48;  // shop-front view "closed" sign
constexpr int kRankLocked = 49;  // tactic that lacks its department rank
constexpr int kRoleClerk = 50;
constexpr int kRoleCraftsman = 51;
constexpr int kStock = 52;  // warehouse, stock count
constexpr int kFunds = 53;
constexpr int kPlay = 54;
constexpr int kStop = 55;
constexpr int kCalendar = 56;
constexpr int kLocked = 57;  // a locked mode, window button or tactic (a padlock)
constexpr int kSlower = 58;  // also the left arrow
constexpr int kFaster = 59;  // also the right arrow
constexpr int kStatHp = 60;  // customer panel rows
constexpr int kStatAttack = 61;
constexpr int kStatDefence = 62;
constexpr int kStatAgility = 63;
constexpr int kStatBudget = 64;
constexpr int kTitle = 65;
constexpr int kCost = 66;  // weapon tooltip and catalogue rows
constexpr int kImproveLevel = 67;
constexpr int kDevRate = 68;
constexpr int kCategoryBonus = 69;
constexpr int kKindBonus = 70;
constexpr int kDevCost = 71;
constexpr int kInspirationDifficulty = 72;
constexpr int kFold = 73;       // window fold mark
constexpr int kNextArrow = 74;  // help slides (mirrored for "previous")
constexpr int kMp = 75;
constexpr int kClose = 76;  // the close mark of windows and dialogs
constexpr int kClock = 77;
constexpr int kFame = 78;
constexpr int kOption = 79;
constexpr int kConfigFirst = 80;  // 80..85: size, aspect, screen mode, video RAM, BGM, SE
constexpr int kGoals = 86;
constexpr int kListMark = 87;  // tactic list flag
constexpr int kShares = 88;
constexpr int kHelp = 89;
constexpr int kStaffLevel = 90;  // staff tabs
constexpr int kStaffWage = 91;
constexpr int kStaffSpirit = 92;
constexpr int kStaffSatisfaction = 93;
constexpr int kStaffSkill = 94;
constexpr int kShopFront = 95;
constexpr int kStockPrice = 96;
constexpr int kBlackness = 97;
constexpr int kMap = 98;
constexpr int kRivals = 99;
constexpr int kBoss = 100;
constexpr int kDungeon = 101;
constexpr int kPayRaise = 102;
constexpr int kPayCut = 103;
constexpr int kDismissal = 104;
constexpr int kTax = 105;
constexpr int kShopEmblemFirst = 106;  // 106..110: emblems of shops 0..4
constexpr int kEvent = 111;
constexpr int kPickaxeQuota = 112;
constexpr int kHoliday = 113;
constexpr int kHeal = 114;
constexpr int kGuts = 115;
constexpr int kTrophy = 116;
constexpr int kConfigFocusPause = 117;  // configuration: pause when the window is left
constexpr int kConfigScale = 118;       // configuration: the interface scale
constexpr int kCount = 119;

}  // namespace icon

// Map marker pictures (File/system/move_NN.png, 24 x 24): marker kind k
// (0..8, 8 = a boss) is picture k when discovered and k + 9 undiscovered.
namespace marker_image {
constexpr int kDiscoveredFirst = 0;
constexpr int kUndiscoveredFirst = 9;
constexpr int kBossKind = 8;
}  // namespace marker_image

// Title pictures (title1..title10.jpg are entries 0..9): entry 2 is the
// title screen; entries 8 and 9 are the building-site pictures of the
// shop-front view (a small shop, a larger shop).
namespace title_image {
constexpr int kTitleScreen = 2;
constexpr int kConstructionSmall = 8;
constexpr int kConstructionLarge = 9;
}  // namespace title_image

// Emotion marks (File/system/emo.bmp, 20 pieces of 14 x 18).
namespace emotion {
constexpr int kSurprise = 0;  // !
constexpr int kQuestion = 1;  // ?
constexpr int kLove = 2;
constexpr int kAnger = 3;
constexpr int kSweat = 4;
constexpr int kNote = 5;     // happy
constexpr int kSilence = 6;  // ...
constexpr int kIdea = 7;
constexpr int kTears = 8;
constexpr int kSparkle = 9;
constexpr int kSteam = 10;
constexpr int kThinking3 = 11;  // a thought in three stages: 13 -> 12 -> 11
constexpr int kThinking2 = 12;
constexpr int kThinking1 = 13;
// Condition faces of staff members, best first: 絶好調, 好調, 普通, 不調,
// お疲れ, and resting (お休み / 療養中).
constexpr int kConditionFirst = 14;
constexpr int kConditionResting = 19;
}  // namespace emotion
