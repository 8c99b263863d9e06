/*
 * Gives names to the numbers under which the fixed texts are filed, and holds nothing else: no
 * text, no function and no state. The ids are grouped by subject, with unnamed numbers between
 * many of the groups. Nothing here limits the index that is added to the first id of a run, so one
 * that is too large quietly becomes the id of another text. The members are compile-time
 * constants, so a changed number takes effect only in code that is rebuilt.
 */
#pragma once

namespace Vask {

/// The ids of the fixed texts, for `DataMgr::GetLocalExcelText`; `DataMgr` derives from this.
/// A name that ends in `_1` begins a run of consecutive ids, to which code adds an index.
struct TextIds {
  // Common words, nations, regions, currencies and the title screen
  static constexpr int TEXT_MAIN_TITLE = 1;
  static constexpr int TEXT_CONFIRM = 101;
  static constexpr int TEXT_CANCEL = 102;
  static constexpr int TEXT_CLOSE = 103;
  // 104 has no name here, so adding 1 to `TEXT_CLOSE` does not lead to this text.
  static constexpr int TEXT_PREV = 105;
  static constexpr int TEXT_NEXT = 106;
  static constexpr int TEXT_NOTICE = 107;
  static constexpr int TEXT_TOUCH = 108;
  static constexpr int TEXT_UNDERCONSTRUCT = 109;
  static constexpr int TEXT_MAIN_MENU_1 = 111;
  // This id and the next lie inside the run that begins at `TEXT_MAIN_MENU_1`: 111 + 3 is 114 and
  // 111 + 4 is 115. If that run is moved, both have to move with it.
  static constexpr int TEXT_MAIN_MENU_BATTLE = 114;
  static constexpr int TEXT_MAIN_MENU_CHALLENGE = 115;
  static constexpr int TEXT_GENERAL_STATUS_1 = 121;
  static constexpr int TEXT_GENERAL = 190;
  // Ten ids fit before the short names begin: index 9 gives 209, while index 10 gives 210, which
  // is already `TEXT_NATION_SHORT_1`. The short names have room for ten as well, so for one index
  // the two forms lie ten apart.
  static constexpr int TEXT_NATION_1 = 200;
  static constexpr int TEXT_NATION_SHORT_1 = 210;
  // Stands just before the run of single states, so an index counted from 0 does not reach it:
  // index 0 gives 221. That run can go up to index 18, which is 239, before it meets
  // `TEXT_REGION_SUPPRESS_1`.
  static constexpr int TEXT_REGION_STATE_ALL = 220;
  static constexpr int TEXT_REGION_STATE_1 = 221;
  static constexpr int TEXT_REGION_SUPPRESS_1 = 240;
  static constexpr int TEXT_GOLD = 300;
  static constexpr int TEXT_SILVER = 301;
  static constexpr int TEXT_WATCH_AD = 302;
  static constexpr int TEXT_GET = 303;
  static constexpr int TEXT_PLAYING = 304;
  static constexpr int TEXT_ACCOUNT_EXP = 310;
  static constexpr int TEXT_WE_NATION_TOKEN = 320;
  static constexpr int TEXT_DAY = 400;
  static constexpr int TEXT_HOUR = 401;
  static constexpr int TEXT_MIN = 402;
  static constexpr int TEXT_SEC = 403;
  static constexpr int TEXT_AWAKEN_UNIT = 410;
  static constexpr int TEXT_COUPLE_UNIT = 411;
  // The four levels fill 500 to 503 in rising difficulty, so 500 + 2 is `TEXT_HARD`. There is no
  // free number between them for a further level.
  static constexpr int TEXT_EASY = 500;
  static constexpr int TEXT_NORMAL = 501;
  static constexpr int TEXT_HARD = 502;
  static constexpr int TEXT_VERY_HARD = 503;
  static constexpr int TEXT_LOCAL_ENGLISH = 600;
  static constexpr int TEXT_LOCAL_KOREAEN = 601;
  static constexpr int TEXT_GRADE = 800;
  static constexpr int TEXT_SELECT_LOGIN_PLATFORM = 810;
  static constexpr int TEXT_NOTICE_FORCE_UPDATE = 811;
  static constexpr int TEXT_CHOICE_NATION = 900;
  static constexpr int TEXT_CHOICE_NATION_CONFIRM = 901;
  // Index 9 gives 919, the last id before the general descriptions start at 920. Those have ten
  // ids in their turn, up to 929, since 930 is `TEXT_INPUT_NICKNAME`.
  static constexpr int TEXT_TITLE_NATION_DESC_1 = 910;
  static constexpr int TEXT_TITLE_GENERAL_DESC_1 = 920;
  static constexpr int TEXT_INPUT_NICKNAME = 930;
  static constexpr int TEXT_INPUT_NICKNAME_DESC = 931;
  static constexpr int TEXT_TERMS_TITLE = 940;
  static constexpr int TEXT_TERMS_DESC = 941;
  static constexpr int TEXT_TERMS_NOTICE = 942;
  static constexpr int TEXT_PRIVACY_DESC = 943;
  static constexpr int TEXT_PUSH_DESC = 944;
  static constexpr int TEXT_PUSH_CONFIRM_DESC = 945;
  static constexpr int TEXT_START = 946;
  static constexpr int TEXT_ALL_CONFIRM_AND_START = 947;
  static constexpr int TEXT_NOTICE_CONFIRM_GUEST_LOGIN = 950;
  static constexpr int TEXT_NOTICE_CONFIRM_LOGOUT = 951;
  static constexpr int TEXT_NOTICE_CONFIRM_ACCOUNT_LINK = 952;
  static constexpr int TEXT_ACCOUNT_LINK_ERROR = 953;
  static constexpr int TEXT_EXIT_TUTORIAL = 960;

  // Grades, general types and tiers
  static constexpr int TEXT_NORMAL_GRADE = 1001;
  // The four grades and the four general texts further down keep the same order, 200 apart: 1002
  // here and 1202 for `TEXT_RARE_GENERAL`. Keep them in step when one side changes.
  static constexpr int TEXT_RARE_GRADE = 1002;
  static constexpr int TEXT_HERO_GRADE = 1003;
  static constexpr int TEXT_LEGEND_GRADE = 1004;
  static constexpr int TEXT_GENERAL_TYPE_1 = 1011;
  static constexpr int TEXT_HISTORY_TICKET = 1100;
  static constexpr int TEXT_CATSLE_HP = 1101;
  // The one text of this group without a partner among the grades, as 1000 has no name here.
  static constexpr int TEXT_SPECIAL_GENERAL = 1200;
  static constexpr int TEXT_NORMAL_GENERAL = 1201;
  static constexpr int TEXT_RARE_GENERAL = 1202;
  static constexpr int TEXT_HERO_GENERAL = 1203;
  static constexpr int TEXT_LEGEND_GENERAL = 1204;
  static constexpr int TEXT_RANK_POINT = 1900;
  static constexpr int TEXT_TIER_TITLE = 2000;
  // Begins right after the title at 2000, so index 0 is the first tier. A tier number that counts
  // from 1 must be lowered by one before it is added, as 2001 + 1 is already the second text.
  static constexpr int TEXT_PVP_TIER_1 = 2001;

  // Draws and rewards
  static constexpr int TEXT_COOP_DRAW_BOX_RESULT = 3001;
  static constexpr int TEXT_NEXT_REWARD = 3002;

  // Sub-menu, settings, mail, profile, attendance and events
  static constexpr int TEXT_SUB_MENU_NOTICE = 4001;
  static constexpr int TEXT_SUB_MENU_RANK = 4002;
  static constexpr int TEXT_SUB_MENU_MAIL = 4003;
  static constexpr int TEXT_SUB_MENU_ATTENDANCE = 4004;
  static constexpr int TEXT_SUB_MENU_RECODE = 4005;
  static constexpr int TEXT_SUB_MENU_SETTING = 4006;
  static constexpr int TEXT_SETTING_BGM = 4100;
  static constexpr int TEXT_SETTING_SOUND = 4101;
  static constexpr int TEXT_SETTING_PUSH = 4102;
  static constexpr int TEXT_SETTING_AUDIO = 4103;
  static constexpr int TEXT_SETTING_CS_COPY = 4104;
  static constexpr int TEXT_SETTING_LANGUAGE = 4105;
  static constexpr int TEXT_SETTING_SERVER = 4106;
  static constexpr int TEXT_SETTING_ACCOUNT = 4107;
  static constexpr int TEXT_SETTING_POLICY = 4108;
  static constexpr int TEXT_SETTING_ACCOUNT_OUT = 4109;
  static constexpr int TEXT_SETTING_CS = 4110;
  static constexpr int TEXT_SETTING_COMMUNITY = 4111;
  static constexpr int TEXT_SETTING_MORE_GAME = 4112;
  // The labels of the settings end at 4112 and the texts on linking an account start here, which
  // leaves 4113 to 4149 for more labels.
  static constexpr int TEXT_SETTING_ACCOUNT_LINK_DESC = 4150;
  static constexpr int TEXT_SETTING_DO_ACCOUNT_LINK = 4151;
  static constexpr int TEXT_SETTING_ACCOUNT_LINKED = 4152;
  static constexpr int TEXT_SETTING_ACCOUNT_LINKED_SUCCESSS = 4153;
  static constexpr int TEXT_MAIL_GET = 4200;
  static constexpr int TEXT_MAIL_RECEIVED = 4201;
  static constexpr int TEXT_MAIL_ALL_GET = 4202;
  static constexpr int TEXT_ATTENDANCE_RESET_DESC = 4210;
  static constexpr int TEXT_RECODE_WIN = 4300;
  static constexpr int TEXT_RECODE_LOSE = 4301;
  static constexpr int TEXT_REPORT = 4400;
  static constexpr int TEXT_REPORT_NOTICE = 4401;
  // Indexes 0 to 3 give 4402 to 4405. Index 4 gives 4406, which is `TEXT_ETC`, so a longer list of
  // names would run into that text.
  static constexpr int TEXT_REPORT_NAME_1 = 4402;
  static constexpr int TEXT_ETC = 4406;
  static constexpr int TEXT_SUCCESS_COPY_CSCODE = 4410;
  static constexpr int TEXT_USER_INFO_TITLE = 4500;
  static constexpr int TEXT_USER_INFO_RECODE = 4501;
  static constexpr int TEXT_USER_INFO_WIN = 4502;
  static constexpr int TEXT_USER_INFO_WIN_RATE = 4503;
  static constexpr int TEXT_USER_INFO_MAX_POINT = 4504;
  static constexpr int TEXT_USER_INFO_MAX_WAVE = 4505;
  static constexpr int TEXT_USER_INFO_GET_GENERAL = 4506;
  static constexpr int TEXT_USER_INFO_MAX_CRITICAL = 4507;
  // Follows the user's own figures without a gap: 4507 is the last of those and 4508 the first of
  // the guild's. All ids from 4500 to 4512 are taken, so a further figure for the user has to be
  // numbered outside this block.
  static constexpr int TEXT_GUILD_RECODE = 4508;
  static constexpr int TEXT_GUILD_RECODE_WIN = 4509;
  static constexpr int TEXT_GUILD_RECODE_WIN_RATE = 4510;
  static constexpr int TEXT_GUILD_RECODE_RAID_POINT = 4511;
  static constexpr int TEXT_GUILD_RECODE_CNT = 4512;
  static constexpr int TEXT_ATTENDANCE_COMPLETED = 4600;
  static constexpr int TEXT_ATTENDANCE_GET = 4601;
  static constexpr int TEXT_ATTENDANCE_NORMAL = 4602;
  static constexpr int TEXT_ATTENDANCE_EVENT = 4603;
  static constexpr int TEXT_ATTENDANCE_REMAIN_TIME = 4604;
  static constexpr int TEXT_EVENT_CASH_GOLD_CHARGE = 4700;
  static constexpr int TEXT_EVENT_BUFF = 4701;
  static constexpr int TEXT_EVENT_CASH_GOLD_CHARGE_DESC = 4702;
  static constexpr int TEXT_GO_TO_SHOP = 4703;
  static constexpr int TEXT_EVENT_PROGRESS = 4704;
  // Index 1 from here is 4706 and index 2 is 4707, and both have names of their own below. The
  // numbers 4708 and 4709 have none.
  static constexpr int TEXT_EVENT_DESC_1 = 4705;
  static constexpr int TEXT_EVENT_APPLY_BUFF = 4706;
  static constexpr int TEXT_EVENT_FIRST_PREV_GET_REWARD = 4707;
  static constexpr int TEXT_NONE_EVENT = 4710;

  // Help and tips
  static constexpr int TEXT_ACCOUNT_INFO_TITLE = 5000;
  // The name ends in a 1 without an underscore, so the rule for runs above does not speak of it.
  // The numbers 5002 to 5005 have no name here, and 5006 begins the next help text.
  static constexpr int TEXT_ACCOUNT_INFO_DESC1 = 5001;
  static constexpr int TEXT_COOP_HELP_TITLE = 5006;
  static constexpr int TEXT_COOP_HELP_DESC = 5007;
  // The next named id is 9001, so indexes 0 to 999 stay clear of the notices. This run is separate
  // from `TEXT_TIP_1` at 30001, and an index that fits one need not fit the other.
  static constexpr int TEXT_GAME_TIP_1 = 8001;

  // Notices and errors
  static constexpr int TEXT_PVP_ENEMY_SEARCHING = 9001;
  static constexpr int TEXT_ALREADY_SETTING_DECK = 9002;
  static constexpr int TEXT_ALREADY_BUY_PRODUCT = 9003;
  static constexpr int TEXT_NETWORK_ERROR = 9004;
  static constexpr int TEXT_USER_INFO_ERROR = 9005;
  static constexpr int TEXT_MAINTANCE_SERVER = 9006;
  static constexpr int TEXT_NEED_UPDATE = 9007;
  static constexpr int TEXT_NO_SERVER = 9008;
  static constexpr int TEXT_READY_TO_UPDATE = 9010;
  static constexpr int TEXT_CONFIRM_RESET_USER = 9011;
  static constexpr int TEXT_CONFIRM_EXIT_BATTLE = 9012;
  static constexpr int TEXT_ASK_RESTART_GAME = 9013;
  static constexpr int TEXT_DUPLICATE_LOGIN_NOTICE = 9014;
  static constexpr int TEXT_BLOCK_USER_NOTICE = 9015;
  static constexpr int TEXT_ASK_TUTORIAL_END = 9016;
  static constexpr int TEXT_ASK_RETRY_GAMECENTER_LOGIN = 9017;
  static constexpr int TEXT_SUCCESS_BUY_GENERAL = 9020;
  static constexpr int TEXT_NOT_ENOUGH_GENERAL = 9021;
  static constexpr int TEXT_MAIL_GET_GOLD = 9022;
  static constexpr int TEXT_MAIL_GET_SILVER = 9023;
  static constexpr int TEXT_ALREADY_USE_COUPON = 9030;
  static constexpr int TEXT_DONT_USE_COUPON = 9031;
  static constexpr int TEXT_COMPLETED_USE_COUPON = 9032;
  static constexpr int TEXT_NO_MAIL = 9033;
  static constexpr int TEXT_NOTICE_BLOCK_USER = 9040;
  static constexpr int TEXT_NO_RECORD = 9050;
  static constexpr int TEXT_NO_RANK_USER = 9060;
  // Silver comes before gold here, the reverse of `TEXT_GOLD` 300 and `TEXT_SILVER` 301, and of
  // the mail texts 9022 and 9023. An offset that picks the currency there, 0 for gold and 1 for
  // silver, would pick the wrong notice here.
  static constexpr int TEXT_NOT_ENOUGH_SILVER = 9100;
  static constexpr int TEXT_NOT_ENOUGH_GOLD = 9101;
  static constexpr int TEXT_NOT_ENOUGH_COST_GOTO_SHOP = 9102;
  static constexpr int TEXT_SHOP_RESET_DESC = 9110;
  static constexpr int TEXT_NO_AD = 9111;
  static constexpr int TEXT_MAX_CARD_OVER_NOTICE = 9120;
  static constexpr int TEXT_EXIT_MSG = 9200;
  static constexpr int TEXT_NOT_ENOUGH_SOUL = 9300;
  static constexpr int TEXT_MAX_AWAKEN_LEVEL = 9400;
  static constexpr int TEXT_NOT_ENOUGH_AWAKEN_MATERIAL = 9401;
  static constexpr int TEXT_NOT_ENOUGH_AWAKEN_LEVEL = 9402;
  static constexpr int TEXT_NOT_ENOUGH_COOP_STAMINA = 9410;
  static constexpr int TEXT_NO_MORE_RESET = 9411;
  static constexpr int TEXT_NO_MORE_COOP_AD_CHARGE = 9412;
  static constexpr int TEXT_NOT_ENOUGH_STAMINA = 9500;
  static constexpr int TEXT_NEED_CLEAR_PREV_STAGE = 9501;
  static constexpr int TEXT_COMPLETED_CHARGE_STAMINA = 9502;
  static constexpr int TEXT_ALREADY_FULL = 9503;
  static constexpr int TEXT_SAME_NICKNAME = 9600;
  static constexpr int TEXT_NICKNAME_LENGTH_DESC = 9601;
  static constexpr int TEXT_DONT_USE_NICKNAME = 9602;
  static constexpr int TEXT_MISSION_ERROR = 9700;

  // Bosses, results and computer players
  static constexpr int TEXT_BOSS_NAME_1 = 10000;
  // Lies 100 above `TEXT_BOSS_NAME_1`, so for one index name and description are 100 apart: index
  // 3 gives 10003 and 10103. Index 100 of the names would be the first description.
  static constexpr int TEXT_BOSS_DESC_1 = 10100;
  // Like the other names that end in a 1 without an underscore, it is not covered by the rule for
  // runs. After it, 11001 and 11002 have no name here, and 11003 is the title of a result.
  static constexpr int TEXT_RESULT_CONDITION1 = 11000;
  static constexpr int TEXT_RESULT_PVP_TITLE = 11003;
  static constexpr int TEXT_RESULT_COOP_TITLE = 11004;
  static constexpr int TEXT_DAMAGE = 11010;
  static constexpr int TEXT_KILL = 11011;
  static constexpr int TEXT_GET_TICKET = 11020;
  static constexpr int TEXT_POSSIBLE_GOTCHA_CNT = 11021;
  static constexpr int TEXT_POSSIBLE_BUY = 11100;
  static constexpr int TEXT_IMPOSSIBLE_BUY = 11101;
  static constexpr int TEXT_COMPLETED = 11102;
  static constexpr int TEXT_AVAILABLE_BUY_DESC = 11103;
  static constexpr int TEXT_GO_TO_HISTORY_UI = 11104;
  static constexpr int TEXT_RETRY = 11105;
  static constexpr int TEXT_NEXT_STAGE = 11106;
  static constexpr int TEXT_RESULT_GENERAL_SUCCESS = 11107;
  static constexpr int TEXT_RESULT_GENERAL_FAIL = 11108;
  // The descriptions do not keep the distance of the short texts they go with: 11100 and 11103 are
  // three apart, 11101 and 11109 are eight apart. Use the names here, not an offset.
  static constexpr int TEXT_IMPOSSIBLE_BUY_DESC = 11109;
  static constexpr int TEXT_GROWTH = 11110;
  static constexpr int TEXT_GAIN_SP = 11111;
  // The computer players' names, from TEXT_BOT_NAME_1 on, are among the game's constants, which the server shares.

  // Cards
  static constexpr int TEXT_CARD_DECK_INFO_TITLE_1 = 21001;
  // This id and the next are indexes 1 and 2 of the run from `TEXT_CARD_DECK_INFO_TITLE_1` at
  // 21001, named as well so that code can ask for them directly. They must stay inside that run.
  static constexpr int TEXT_CARD_DECK_INFO_ATTACK = 21002;
  static constexpr int TEXT_CARD_DECK_INFO_ATTACK_SPEED = 21003;
  // Has room up to index 87, which gives 21098. Index 88 would give 21099, the text for no
  // targeting.
  static constexpr int TEXT_TARGETTING_TYPE_1 = 21011;
  static constexpr int TEXT_TARGETTING_NONE = 21099;
  static constexpr int TEXT_STATUS = 21100;
  static constexpr int TEXT_EQUIPMENT = 21101;
  static constexpr int TEXT_BUY_GENERAL = 21102;
  static constexpr int TEXT_GO_GENERAL_STAGE = 21103;
  static constexpr int TEXT_UPGRADE = 21104;
  static constexpr int TEXT_USE = 21105;
  static constexpr int TEXT_SKILL = 21106;
  static constexpr int TEXT_AWAKEN = 21110;
  static constexpr int TEXT_AWAKEN_TITLE = 21111;
  static constexpr int TEXT_AWAKEN_DESC = 21112;
  // The run has four ids, 21113 to 21116, before `TEXT_AWAKEN_MATERIAL` at 21117. Its index 2 is
  // 21115, which also has a name of its own on the next line, so a buff put in ahead of that one
  // would change what the name stands for.
  static constexpr int TEXT_AWAKEN_BUFF_1 = 21113;
  static constexpr int TEXT_AWAKEN_BUFF_CRITICAL_DAMAGE = 21115;
  static constexpr int TEXT_AWAKEN_MATERIAL = 21117;
  static constexpr int TEXT_GENERAL_LIST_SORT_1 = 21200;
  static constexpr int TEXT_GENERAL_COUPLE_SUB_TITLE = 21300;
  static constexpr int TEXT_GENERAL_COUPLE_TITLE = 21301;
  static constexpr int TEXT_GENERAL_COUPLE_BUFF = 21302;

  // Stages, battle modes and their help
  static constexpr int TEXT_HISTORY_TITLE = 22101;
  static constexpr int TEXT_HISTORY_DESC = 22102;
  static constexpr int TEXT_HISTORY_GENERAL = 22103;
  static constexpr int TEXT_HISTORY_STAGE = 22104;
  static constexpr int TEXT_HISTORY_STAMINA = 22105;
  static constexpr int TEXT_STAMINA_AD_CHARGE = 22106;
  static constexpr int TEXT_STAMINA_CASH_CHARGE = 22107;
  static constexpr int TEXT_MAP = 22108;
  static constexpr int TEXT_YEAR_HISTORY = 22109;
  static constexpr int TEXT_YEAR_GENERAL = 22110;
  // Nine ids fit here: index 8 gives 22119, and index 9 would give
  // `TEXT_HISTORY_GENERAL_PLAY_CNT`. The other sorting run, at 21200, has room for a hundred.
  static constexpr int TEXT_HISTORY_GENERAL_SORT_1 = 22111;
  static constexpr int TEXT_HISTORY_GENERAL_PLAY_CNT = 22120;
  static constexpr int TEXT_REWARD_GO_TO_MAILBOX = 22130;
  static constexpr int TEXT_TODAY_ONCE_CHECK_NOTICE = 22131;
  static constexpr int TEXT_PVP_MODE = 22200;
  static constexpr int TEXT_COOP_MODE = 22201;
  // Each description lies two above its mode: 22200 + 2 is this one and 22201 + 2 is the one for
  // co-op. The result titles 11003 and 11004 have the two modes in the same order.
  static constexpr int TEXT_PVP_MODE_DESC = 22202;
  static constexpr int TEXT_COOP_MODE_DESC = 22203;
  static constexpr int TEXT_PLAY_WITH_FRIENDS = 22204;
  static constexpr int TEXT_PLAY_QUICK = 22205;
  static constexpr int TEXT_PRACTICE_MODE = 22206;
  static constexpr int TEXT_MAKE_ROOM = 22207;
  static constexpr int TEXT_ENTER_ROOM = 22208;
  static constexpr int TEXT_INPUT_PASSWORD = 22209;
  static constexpr int TEXT_DESC_ROOM_PASSWORD = 22210;
  static constexpr int TEXT_BATTLE_REWARD_LIST = 22211;
  static constexpr int TEXT_SEASON_PASS_HELP = 22212;
  static constexpr int TEXT_RANK_TIER_DESC = 22213;
  static constexpr int TEXT_FREE_GACHA_TITLE = 22300;
  static constexpr int TEXT_OPEN = 23001;
  static constexpr int TEXT_FREE_GACHA_FULL_TITLE = 23002;
  static constexpr int TEXT_FREE_GACHA_DESC = 23003;
  static constexpr int TEXT_AWAKEN_HELP = 23004;
  static constexpr int TEXT_OCCUPY_HELP = 23005;
  static constexpr int TEXT_SUPPRESS_HELP = 23006;

  // Passes
  static constexpr int TEXT_SEASON_PASS = 24001;
  static constexpr int TEXT_SEASON_PASS_REMAIN = 24002;
  static constexpr int TEXT_SEASON_LEVEL = 24004;
  static constexpr int TEXT_SEASON_FREE_PASS = 24005;
  static constexpr int TEXT_SEASON_PASS_REWARD = 24006;
  static constexpr int TEXT_GENERAL_LIST = 24010;
  static constexpr int TEXT_ARENA_LIST = 24011;
  // A different id from `TEXT_AWAKEN_BUFF_CRITICAL_DAMAGE` at 21115, so rewording one of the two
  // texts leaves the other as it was.
  static constexpr int TEXT_CRITICAL_DAMAGE = 24012;
  static constexpr int TEXT_LEVEL_UP_PASS = 24020;
  static constexpr int TEXT_LEVEL_UP_PASS_REACH_LEVEL = 24022;
  static constexpr int TEXT_LEVEL_UP_PASS_REACH_REWARD = 24023;
  static constexpr int TEXT_LEVEL_UP_PASS_RORAL_REWARD = 24024;
  static constexpr int TEXT_SEASON_PASS_TITLE = 24025;
  static constexpr int TEXT_LEVEL_UP_PASS_DESC = 24026;
  // Starts at a round number well past the last fixed text of the passes, 24026. Names can be
  // added up to index 901, which gives 25001, before the shop texts begin at 25002.
  static constexpr int TEXT_SEASON_PASS_NAME_1 = 24100;

  // Shop
  static constexpr int TEXT_SHOP_SPECIAL = 25002;
  static constexpr int TEXT_SHOP_DAY = 25003;
  static constexpr int TEXT_SHOP_DAY_RESET_DESC = 25004;
  static constexpr int TEXT_SHOP_GOTCHA = 25005;
  static constexpr int TEXT_SHOP_GOLD = 25006;
  static constexpr int TEXT_SHOP_SILVER = 25007;
  static constexpr int TEXT_SHOP_GOTCHA_DROP_RATE_INFO = 25008;
  static constexpr int TEXT_SHOP_FREE = 25010;
  static constexpr int TEXT_SHOP_BUY_COMPLETED = 25011;
  static constexpr int TEXT_SHOP_ASK_BUY = 25012;
  static constexpr int TEXT_SHOP_LIMITE_TIME = 25013;
  static constexpr int TEXT_SHOP_ADD_GOLD = 25014;
  static constexpr int TEXT_DROP_RATE_CNT = 25015;
  static constexpr int TEXT_DROP_RATE = 25016;
  static constexpr int TEXT_DROP_RATE_LEGEND = 25020;
  // The last group of the shop, so it can grow up to index 899, which gives 25999, before it meets
  // the missions at 26000.
  static constexpr int TEXT_SHOP_GACHA_NAME_1 = 25100;

  // Missions
  static constexpr int TEXT_DAY_MISSION = 26000;
  static constexpr int TEXT_ACHIEVE = 26001;
  static constexpr int TEXT_COLLECT = 26002;

  // Challenges
  static constexpr int TEXT_CHALLENGE_MAIN_MENU_NAME_1 = 27000;
  // The digit in the name counts from 1, but the index counts from 0: this is index 1 of the run
  // that begins at 27000. The descriptions start ten higher, at 27010.
  static constexpr int TEXT_CHALLENGE_MAIN_MENU_NAME_2 = 27001;
  static constexpr int TEXT_CHALLENGE_MAIN_MENU_DESC_1 = 27010;
  static constexpr int TEXT_CHALLENGE_MY_NATION = 27020;
  static constexpr int TEXT_CHALLENGE_REMAIN_TIME = 27021;
  static constexpr int TEXT_CHALLENGE_OCCUPY_STATE = 27022;
  static constexpr int TEXT_CHALLENGE_OCCUPY_RANK = 27023;
  static constexpr int TEXT_CHALLENGE_OCCUPY_KILL = 27024;
  static constexpr int TEXT_CHALLENGE_SUPPRESS_KILL = 27025;
  // The player's own two counts lie two above the general ones, in the same order: 27024 + 2 is
  // this one and 27025 + 2 is the next.
  static constexpr int TEXT_CHALLENGE_MY_OCCUPY_KILL = 27026;
  static constexpr int TEXT_CHALLENGE_MY_SUPPRESS_KILL = 27027;
  static constexpr int TEXT_CHALLENGE_NOT_ENOUGH_ENTER_TICKET = 27028;
  static constexpr int TEXT_CHALLENGE_OVER_ENTER_CNT = 27029;
  static constexpr int TEXT_CHALLENGE_RESULT_SELECT_OCCUPY = 27030;
  static constexpr int TEXT_CHALLENGE_RESULT_SELECT_SUPPRESS = 27031;
  // Titles and descriptions have ten ids each: index 9 gives 27109 here and 27119 there. One more
  // would make a title into the first description, and a description into
  // `TEXT_CHALLENGE_SUPPRESS_STATE` at 27120.
  static constexpr int TEXT_CHALLENGE_SUPPRESS_TITLE_1 = 27100;
  static constexpr int TEXT_CHALLENGE_SUPPRESS_DESC_1 = 27110;
  static constexpr int TEXT_CHALLENGE_SUPPRESS_STATE = 27120;
  static constexpr int TEXT_CHALLENGE_ASK_OCCUPY_START = 27200;
  static constexpr int TEXT_CHALLENGE_ASK_SUPPRESS_START = 27201;
  static constexpr int TEXT_CHALLENGE_HELP = 27202;
  static constexpr int TEXT_CHALLENGE_END_REWARD = 27203;
  static constexpr int TEXT_CHALLENGE_RANK = 27204;
  // Here the suppress text has the lower number, while in 27030 and 27031, and again in 27200 and
  // 27201, the occupy text comes first. An offset that picks the challenge there cannot be carried
  // over to these two.
  static constexpr int TEXT_CHALLENGE_SUPPRESS_HELP_DESC1 = 27300;
  static constexpr int TEXT_CHALLENGE_OCCUPY_HELP_DESC1 = 27400;

  // Loading tips
  static constexpr int TEXT_TIP_1 = 30001;

  // Skills
  static constexpr int TEXT_SKILL_FUNC_TYPE = 80000;
  // From here to 80106 the ids follow one another without a gap. The 99 numbers between
  // `TEXT_SKILL_FUNC_TYPE` at 80000 and this one have no names here.
  static constexpr int TEXT_ABILITY_DESC_ATTACK_CNT = 80100;
  static constexpr int TEXT_ATTACK_OBJECT_DAMAGE = 80101;
  static constexpr int TEXT_GET_SP = 80102;
  static constexpr int TEXT_DOT_DAMAGE = 80103;
  static constexpr int TEXT_ADD_DAMAGE = 80104;
  static constexpr int TEXT_LIFE_TIME = 80105;
  static constexpr int TEXT_RATE_DAMAGE = 80106;
  // Set apart from the block before it: 80107 to 80999 are unnamed, so more of those texts can
  // follow 80106 without reaching this id.
  static constexpr int TEXT_SKILL_COOL_TIME = 81000;
};

}  // namespace Vask
