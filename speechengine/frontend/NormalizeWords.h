// The words and signs the normaliser knows around numbers: units, measure words, the words
// that make a number a code, a year, a score or a length of time, currencies and operators.
// The rules that use them are in the Normalize*.cpp files (see Normalizer.h).
#pragma once

#include <array>
#include <string_view>

namespace velarn::frontend::normalize_words {

using namespace std::literals;

// A unit written after a number, and how it is read.
struct Unit {
  std::u32string_view text;
  std::string_view reading;
  bool counted;      // a leading 2 is 两 before it (两公里), not before 摄氏度
  bool temperature;  // a negative value is 零下
};
// Longest first where one is the start of another.
inline constexpr std::array kUnits = {
    // A unit to the power minus one divides (1715 cm⁻¹ 一千七百一十五每厘米); a mole fraction.
    Unit{U"mmol⁻¹", "每毫摩尔", true, false}, Unit{U"mol⁻¹", "每摩尔", true, false},
    Unit{U"cm⁻¹", "每厘米", true, false},     Unit{U"mL⁻¹", "每毫升", true, false},
    Unit{U"L⁻¹", "每升", true, false},        Unit{U"kg⁻¹", "每千克", true, false},
    Unit{U"g⁻¹", "每克", true, false},        Unit{U"s⁻¹", "每秒", true, false},
    Unit{U"h⁻¹", "每小时", true, false},      Unit{U"d⁻¹", "每天", true, false},
    Unit{U"mol%", "摩尔百分比", true, false},
    Unit{U"μL", "微升", true, false},         Unit{U"uL", "微升", true, false},
    // A mine's or a plant's output a year, a feed's ration a head a day, compensation in vars.
    Unit{U"Mt/a", "百万吨每年", true, false}, Unit{U"t/a", "吨每年", true, false},
    Unit{U"m³/t", "立方米每吨", true, false}, Unit{U"μg/kg", "微克每千克", true, false},
    // A river's or a pump's flow, a soil's permeability.
    Unit{U"m³/s", "立方米每秒", true, false}, Unit{U"m³/h", "立方米每小时", true, false},
    Unit{U"m³/d", "立方米每天", true, false}, Unit{U"cm/s", "厘米每秒", true, false},
    Unit{U"kg/(头·d)", "千克每头每天", true, false}, Unit{U"g/(头·d)", "克每头每天", true, false},
    Unit{U"kg/(只·d)", "千克每只每天", true, false}, Unit{U"g/(只·d)", "克每只每天", true, false},
    Unit{U"Mvar", "兆乏", true, false},      Unit{U"kvar", "千乏", true, false},
    Unit{U"km/h", "公里每小时", true, false}, Unit{U"m/s", "米每秒", true, false},
    // Electronic parts' values, before the metre and the gram their first letters are.
    Unit{U"pF", "皮法", true, false},          Unit{U"nF", "纳法", true, false},
    Unit{U"uF", "微法", true, false},          Unit{U"μF", "微法", true, false},
    Unit{U"uH", "微亨", true, false},          Unit{U"μH", "微亨", true, false},
    Unit{U"mH", "毫亨", true, false},          Unit{U"mV", "毫伏", true, false},
    Unit{U"μV", "微伏", true, false},          Unit{U"uA", "微安", true, false},
    Unit{U"μA", "微安", true, false},          Unit{U"MΩ", "兆欧", true, false},
    Unit{U"KΩ", "千欧", true, false},          Unit{U"mΩ", "毫欧", true, false},
    // School physics: a density, a specific heat, an energy meter's constant.
    Unit{U"kg/m³", "千克每立方米", true, false}, Unit{U"g/cm³", "克每立方厘米", true, false},
    Unit{U"J/(kg·℃)", "焦每千克摄氏度", true, false}, Unit{U"J/(kg•℃)", "焦每千克摄氏度", true, false},
    Unit{U"J/kg", "焦每千克", true, false},   Unit{U"N/kg", "牛每千克", true, false},
    Unit{U"r/kW·h", "转每千瓦时", true, false}, Unit{U"r/(kW·h)", "转每千瓦时", true, false},
    Unit{U"kW·h", "千瓦时", true, false},     Unit{U"kW•h", "千瓦时", true, false},
    Unit{U"hm²", "公顷", true, false},        Unit{U"IU", "国际单位", true, false},        Unit{U"km²", "平方公里", true, false},    Unit{U"cm²", "平方厘米", true, false},
    Unit{U"mm²", "平方毫米", true, false},    Unit{U"\"", "英寸", true, false},    Unit{U"mm³", "立方毫米", true, false},
    Unit{U"m²", "平方米", true, false},        Unit{U"m³", "立方米", true, false},
    Unit{U"cm³", "立方厘米", true, false},     Unit{U"kcal", "千卡", true, false},
    Unit{U"kg", "千克", true, false},          Unit{U"mg", "毫克", true, false},
    Unit{U"g", "克", true, false},             Unit{U"km", "公里", true, false},
    Unit{U"cm", "厘米", true, false},          Unit{U"mm/r", "毫米每转", true, false},
    Unit{U"mm", "毫米", true, false},
    Unit{U"nm", "纳米", true, false},          Unit{U"m", "米", true, false},
    Unit{U"ms", "毫秒", true, false},          Unit{U"min", "分钟", true, false},
    Unit{U"s", "秒", true, false},             Unit{U"h", "小时", true, false},
    // Rates of heating and of turning: 5℃/min, 1450r/min, a lathe's feed 0.2mm/r.
    Unit{U"℃/min", "摄氏度每分钟", false, true}, Unit{U"℃/h", "摄氏度每小时", false, true},
    Unit{U"r/min", "转每分钟", true, false},  Unit{U"r/s", "转每秒", true, false},
    Unit{U"°C", "摄氏度", false, true},        Unit{U"℃", "摄氏度", false, true},
    Unit{U"°F", "华氏度", false, true},        Unit{U"℉", "华氏度", false, true},
    Unit{U"°", "度", false, true},             Unit{U"GB/s", "吉字节每秒", true, false},
    Unit{U"MB/s", "兆字节每秒", true, false},  Unit{U"KB/s", "千字节每秒", true, false},
    Unit{U"kB/s", "千字节每秒", true, false},  Unit{U"TB", "太字节", true, false},
    Unit{U"GB", "吉字节", true, false},        Unit{U"MB", "兆字节", true, false},
    Unit{U"KB", "千字节", true, false},        Unit{U"kB", "千字节", true, false},
    Unit{U"Gbps", "吉比特每秒", true, false},  Unit{U"Mbps", "兆比特每秒", true, false},
    Unit{U"kbps", "千比特每秒", true, false},  Unit{U"GHz", "吉赫兹", true, false},
    Unit{U"MHz", "兆赫兹", true, false},       Unit{U"kHz", "千赫兹", true, false},
    Unit{U"Hz", "赫兹", true, false},          Unit{U"TWh", "太瓦时", true, false},
    Unit{U"GWh", "吉瓦时", true, false},       Unit{U"MWh", "兆瓦时", true, false},
    Unit{U"kWh", "千瓦时", true, false},       Unit{U"Wh", "瓦时", true, false},
    Unit{U"GW", "吉瓦", true, false},          Unit{U"MW", "兆瓦", true, false},
    Unit{U"kW", "千瓦", true, false},          Unit{U"W", "瓦", true, false},
    Unit{U"mAh", "毫安时", true, false},       Unit{U"mA", "毫安", true, false},
    Unit{U"MVA", "兆伏安", true, false},       Unit{U"kVA", "千伏安", true, false},
    Unit{U"kV", "千伏", true, false},
    Unit{U"V", "伏", true, false},             Unit{U"mL", "毫升", true, false},
    Unit{U"ml", "毫升", true, false},          Unit{U"L", "升", true, false},
    Unit{U"dB", "分贝", false, false},       Unit{U"μg/m³", "微克每立方米", true, false},
    Unit{U"μg", "微克", true, false},         Unit{U"ng", "纳克", true, false},
    Unit{U"㎡", "平方米", true, false},       Unit{U"㎞", "公里", true, false},
    Unit{U"㎏", "千克", true, false},         Unit{U"㎝", "厘米", true, false},
    Unit{U"㎜", "毫米", true, false},         Unit{U"㎢", "平方公里", true, false},
    Unit{U"dm³", "立方分米", true, false},    Unit{U"dm²", "平方分米", true, false},
    Unit{U"dm", "分米", true, false},
    Unit{U"mg/L", "毫克每升", true, false},   Unit{U"mmol/L", "毫摩尔每升", true, false},
    Unit{U"μmol/L", "微摩尔每升", true, false}, Unit{U"mol/L", "摩尔每升", true, false},
    Unit{U"mmol", "毫摩尔", true, false},     Unit{U"μmol", "微摩尔", true, false},
    Unit{U"mol", "摩尔", true, false},
    Unit{U"mmHg", "毫米汞柱", true, false},   Unit{U"kJ", "千焦", true, false},
    Unit{U"kΩ", "千欧", true, false},         Unit{U"Ω", "欧", true, false},
    Unit{U"μm", "微米", true, false},         Unit{U"μs", "微秒", true, false},
    Unit{U"kPa", "千帕", true, false},        Unit{U"MPa", "兆帕", true, false},
    Unit{U"hPa", "百帕", true, false},        Unit{U"Pa", "帕", true, false},
    Unit{U"mSv", "毫希沃特", true, false},    Unit{U"μSv", "微希沃特", true, false},
    Unit{U"kN·m", "千牛米", true, false},     Unit{U"kN", "千牛", true, false},
    Unit{U"N·m", "牛米", true, false},        Unit{U"Nm³", "标准立方米", true, false},
    Unit{U"Nm3", "标准立方米", true, false},   Unit{U"Nm", "牛米", true, false},
    Unit{U"t", "吨", true, false},
    // Newtons, joules and amperes, only where a physics value is plausible (see UnitAt).
    Unit{U"N", "牛", true, false},            Unit{U"J", "焦", true, false},
    Unit{U"A", "安", true, false},
};

// Words that make an A after a number an ampere: 额定电流10A, 16A的插座, 换一个2A的保险丝.
inline constexpr std::array kElectricalWords = {
    U"电流"sv, U"充电"sv, U"插座"sv, U"额定"sv, U"保险丝"sv, U"空开"sv, U"空气开关"sv,
    U"断路器"sv, U"电源"sv, U"适配器"sv, U"电压"sv};

// Words of card games before a hand written in digits: 顺子34567, 飞机333444, 出了个44.
inline constexpr std::array kCardWords = {U"顺子"sv, U"连对"sv, U"飞机"sv, U"对子"sv,
                                          U"出了个"sv, U"出了一个"sv, U"出个"sv, U"炸弹"sv};
// Words of mahjong before the tiles one waits for or wins with: 听147万, 胡36筒.
inline constexpr std::array kTileWaits = {U"听"sv, U"胡"sv, U"碰"sv, U"杠"sv, U"听牌"sv};

// Lithium cells by their size, and the words that name them after it (18650锂电池).
inline constexpr std::array kCellSizes = {"18650"sv, "21700"sv, "14500"sv, "26650"sv, "16340"sv,
                                          "10440"sv, "32650"sv};
inline constexpr std::array kCellWords = {U"电池"sv, U"锂电"sv, U"电芯"sv, U"充电"sv};
// Words after a film's format: 135胶卷, 120胶片.
inline constexpr std::array kFilmWords = {U"胶卷"sv, U"胶片"sv, U"底片"sv, U"画幅"sv, U"相机"sv,
                                          U"胶片机"sv, U"格式"sv};

// Words after a number that count something: 2 before them is 两 (两个, 两万, 两公里),
// while 2号, 2月, 2楼 keep 二.
inline constexpr std::array kMeasureWords = {
    U"个"sv, U"位"sv, U"只"sv, U"条"sv, U"本"sv, U"张"sv, U"件"sv, U"名"sv, U"次"sv, U"回"sv,
    U"遍"sv, U"天"sv, U"年"sv, U"岁"sv, U"周"sv, U"份"sv, U"种"sv, U"把"sv, U"支"sv, U"台"sv,
    U"辆"sv, U"架"sv, U"双"sv, U"对"sv, U"套"sv, U"批"sv, U"群"sv, U"家"sv, U"间"sv, U"所"sv,
    U"座"sv, U"棵"sv, U"颗"sv, U"粒"sv, U"块"sv, U"片"sv, U"头"sv, U"匹"sv, U"根"sv, U"杯"sv,
    U"碗"sv, U"瓶"sv, U"盒"sv, U"包"sv, U"袋"sv, U"箱"sv, U"斤"sv, U"公斤"sv, U"千克"sv,
    U"克"sv, U"吨"sv, U"米"sv, U"公里"sv, U"千米"sv, U"厘米"sv, U"毫米"sv, U"元"sv, U"美元"sv,
    U"欧元"sv, U"英镑"sv, U"角"sv, U"毛"sv, U"分钟"sv, U"小时"sv, U"秒"sv, U"点"sv, U"倍"sv,
    U"项"sv, U"门"sv, U"首"sv, U"部"sv, U"篇"sv, U"句"sv, U"段"sv, U"步"sv, U"口"sv, U"封"sv,
    U"场"sv, U"届"sv, U"节"sv, U"款"sv, U"百"sv, U"千"sv, U"万"sv, U"亿"sv, U"升"sv, U"码"sv,
    U"英尺"sv, U"英里"sv, U"亩"sv, U"顿"sv, U"声"sv, U"下"sv, U"笔"sv, U"趟"sv, U"轮"sv, U"页"sv,
    U"室"sv, U"厅"sv, U"勺"sv, U"匙"sv, U"汤匙"sv, U"茶匙"sv, U"瓣"sv, U"滴"sv, U"盘"sv,
    U"分钱"sv, U"圈"sv, U"分"sv, U"球"sv, U"户"sv, U"人"sv, U"胜"sv, U"晚"sv, U"夜"sv, U"罐"sv, U"集"sv,
    U"桶"sv, U"听"sv, U"道"sv, U"桌"sv, U"株"sv, U"剂"sv, U"副"sv, U"科"sv, U"问"sv, U"加仑"sv,
    U"平米"sv, U"平方"sv, U"大卡"sv, U"千卡"sv, U"册"sv, U"毫升"sv, U"毫克"sv, U"微克"sv, U"千瓦"sv,
    // a knitter's stitches, balls, rows and plies; a tea's steepings, cakes and pots
    U"针"sv, U"团"sv, U"行"sv, U"股"sv, U"泡"sv, U"饼"sv, U"壶"sv, U"枚"sv,
    // ships and boats; cases of a study; lessons
    U"艘"sv, U"例"sv, U"课时"sv,
};


// Words before a number that make it a code read digit by digit: 电话 010..., 编号 2024.
inline constexpr std::array kCodeWords = {
    U"电话"sv, U"手机"sv, U"号码"sv, U"手机号"sv, U"编号"sv, U"邮编"sv, U"邮政编码"sv,
    U"代码"sv, U"验证码"sv, U"账号"sv, U"帐号"sv, U"卡号"sv, U"工号"sv, U"学号"sv,
    U"尾号"sv, U"密码"sv, U"单号"sv, U"房间"sv, U"房号"sv, U"航班"sv, U"车次"sv,
    U"热线"sv, U"拨打"sv, U"致电"sv, U"传真"sv, U"分机"sv, U"QQ"sv, U"身份证"sv, U"证号"sv,
    U"车牌"sv, U"批号"sv, U"端口"sv, U"端口号"sv, U"port"sv, U"国道"sv, U"省道"sv, U"波音"sv,
    U"QQ号"sv, U"QQ群"sv, U"群号"sv, U"微信号"sv, U"ISBN"sv, U"订单号"sv, U"取件码"sv,
    U"提货码"sv, U"取餐码"sv, U"取货码"sv, U"账户"sv, U"房间号"sv, U"门牌号"sv, U"户号"sv,
    U"HTTP"sv, U"错误码"sv, U"状态码"sv, U"chmod"sv, U"色号"sv, U"ID"sv, U"UID"sv,
    U"骁龙"sv, U"宝马"sv,  // a chip's and a car's model: 骁龙8155, 宝马320Li
    U"麒麟"sv, U"天玑"sv, U"空客"sv,  // 麒麟990, 天玑9300, 空客380
    U"乐高"sv,             // a set's number: 乐高42143
    U"航班号"sv, U"班次"sv, U"型号"sv,
    U"税号"sv, U"识别号"sv, U"台北"sv, U"分机号"sv,  // 税号91440300MA5F..., 台北101, 分机号208
    U"客服"sv, U"详询"sv,  // a service's number: 客服950618, 详询95539
};

// Stock exchanges as a code's suffix names them: 600519.SH.
inline constexpr std::array kExchanges = {U"SH"sv, U"SZ"sv, U"BJ"sv, U"HK"sv, U"SS"sv};

// Words after a number of three or four digits that make it a room's, read digit by digit.
inline constexpr std::array kRooms = {U"室"sv,   U"房间"sv, U"号房"sv, U"会议室"sv, U"教室"sv,
                               U"办公室"sv, U"病房"sv, U"宿舍"sv, U"寝室"sv, U"实验室"sv};

// Names of an index or of a normal range before a span of its values, 151-200
// 一百五十一到两百, 参考范围130-175, not two codes.
inline constexpr std::array kIndexNames = {U"AQI"sv,    U"指数"sv,    U"参考范围"sv, U"参考值"sv,
                                           U"参考区间"sv, U"正常值"sv, U"正常范围"sv};

// Tests of a lab report whose result is written as a sign after them: 尿蛋白（-）, 尿潜血+,
// 尿蛋白2+ (弱阳性（±） says its result in words already).
inline constexpr std::array kLabTests = {
    U"蛋白"sv,     U"潜血"sv,   U"隐血"sv,   U"尿糖"sv,   U"酮体"sv, U"白细胞"sv, U"红细胞"sv,
    U"亚硝酸盐"sv, U"胆红素"sv, U"尿胆原"sv, U"葡萄糖"sv, U"结晶"sv, U"管型"sv,   U"抗原"sv,
    U"抗体"sv};

// Words of a lab report before a result's arrow (参考范围4.3-5.8 ↓).
inline constexpr std::array kReportWords = {U"参考范围"sv, U"参考值"sv, U"正常值"sv, U"正常范围"sv};

// The provinces as a licence plate names them first: 京A·88888.
inline constexpr std::u32string_view kPlateProvinces =
    U"京津沪渝冀豫云辽黑湘皖鲁新苏浙赣鄂桂甘晋蒙陕吉闽贵粤青藏川宁琼"sv;

// Words that name a schedule of dates, each date before its place: 巡演日期：10.12上海.
inline constexpr std::array kSchedules = {U"巡演"sv, U"日期"sv, U"行程"sv, U"档期"sv, U"场次"sv};

// Words of a screen beside its size in inches, 6.82": the mark is no quotation.
inline constexpr std::array kScreens = {U"屏"sv, U"显示器"sv, U"电视"sv};

// Words after the second of two years that make them a span of years.
inline constexpr std::array kAfterYears = {U"年"sv, U"赛季"sv, U"学年"sv, U"年度"sv, U"财年"sv};

// Words after 985 or 211 that make them the names of the university programmes.
inline constexpr std::array kUniversityWords = {U"院校"sv, U"大学"sv, U"高校"sv, U"学校"sv,
                                                U"工程"sv, U"名校"sv, U"本科"sv, U"学历"sv};

// Words before the code of a subject of the graduate entrance exam: 考研408 四零八.
inline constexpr std::array kExamSubjectWords = {U"考研"sv, U"专业课"sv, U"统考"sv, U"管综"sv, U"联考"sv};

// Brands and names that hold a number, said digit by digit: the number of the text as it is
// written in the name.
inline constexpr std::array kNamesWithNumbers = {
    U"360安全"sv, U"360浏览器"sv, U"360杀毒"sv, U"360手机助手"sv, U"360搜索"sv, U"360公司"sv,
    U"360集团"sv, U"360云盘"sv, U"360软件"sv, U"360卫士"sv, U"奇虎360"sv, U"58同城"sv,
    U"58到家"sv, U"999感冒灵"sv, U"999胃泰"sv, U"999皮炎平"sv, U"Office 365"sv, U"Microsoft 365"sv};

// Series, catalogues, standards and airlines whose number after a space names one thing, read
// digit by digit: RTX 4090, Build 22631, BWV 1007, ISO 9001, CA 1234. After any other name the
// number is an amount or a score (USD 25000, IQ 140, HP 3500, Top 250).
inline constexpr std::array kModelSeries = {
    U"RTX"sv,  U"GTX"sv,   U"RX"sv,    U"XPS"sv,  U"Build"sv, U"BWV"sv,  U"KV"sv,   U"Xeon"sv,
    U"Ryzen"sv, U"EPYC"sv, U"Room"sv,  U"RFC"sv,  U"ISO"sv,   U"IEC"sv,  U"IEEE"sv, U"GB"sv,
    U"DIN"sv,  U"ASTM"sv,  U"JIS"sv,
    // airlines, before a flight's number
    U"CA"sv,   U"MU"sv,    U"CZ"sv,    U"HU"sv,   U"ZH"sv,    U"MF"sv,   U"FM"sv,   U"SC"sv,
    U"HO"sv,   U"KN"sv,    U"CX"sv,    U"NH"sv,   U"JL"sv,    U"SQ"sv,   U"UA"sv,   U"DL"sv,
    U"LH"sv,   U"EK"sv,    U"QR"sv,    U"KE"sv,   U"OZ"sv};

// Makers and lines whose models are numbers, said digit by digit after a space: Boeing 737,
// Xbox 360, Porsche 911, Snapdragon 888.
inline constexpr std::array kModelBrands = {
    U"Boeing"sv, U"Airbus"sv, U"Xbox"sv,    U"Porsche"sv,  U"Peugeot"sv, U"Nokia"sv,   U"Intel"sv,
    U"BMW"sv,    U"Snapdragon"sv, U"Kirin"sv, U"Dimensity"sv, U"Samsung"sv, U"Lumia"sv, U"Balance"sv,
    U"Yeezy"sv,  U"Cessna"sv,  U"Radeon"sv,  U"GeForce"sv,  U"Honda"sv,   U"Yamaha"sv,  U"Canon"sv,
    U"Nikon"sv,  U"Leica"sv,   U"Exynos"sv,  U"Helio"sv,    U"Pentium"sv, U"Celeron"sv, U"Athlon"sv,
    U"Quadro"sv, U"Suzuki"sv,  U"Kawasaki"sv, U"Ducati"sv,  U"Galaxy"sv,  U"ThinkPad"sv};

// A camera's sensitivities: ISO 3200 is a setting, said as an amount (ISO 9001 is a standard).
inline constexpr std::array kFilmSpeeds = {"125"sv,  "160"sv,  "250"sv,  "320"sv,  "640"sv,
                                           "1250"sv, "3200"sv, "6400"sv, "12800"sv, "25600"sv,
                                           "51200"sv, "102400"sv};

// Letters after a model's number that belong to the model: 4090Ti, 7950X, 155H, 13900KF.
inline constexpr std::array kModelSuffixes = {U"Ti"sv, U"D"sv,  U"S"sv,  U"X"sv,  U"XT"sv,
                                              U"XTX"sv, U"H"sv, U"HX"sv, U"HS"sv, U"K"sv,
                                              U"KF"sv, U"KS"sv, U"F"sv,  U"U"sv,  U"E"sv};

// Products and events named by their year after a space: Office 2021, SQL Server 2019. Any
// name of three capitals does so too (CES 2024, MWC 2024) but those of amounts.
inline constexpr std::array kYearNamedProducts = {
    U"Office"sv, U"Excel"sv, U"Word"sv, U"PowerPoint"sv, U"Outlook"sv, U"Visio"sv, U"Project"sv,
    U"Windows"sv, U"Studio"sv, U"Server"sv, U"AutoCAD"sv, U"Photoshop"sv, U"Expo"sv, U"Euro"sv};
// Currencies and scores by their letters: USD 1999 and MMR 2024 are amounts.
inline constexpr std::array kCurrencyCodes = {
    U"USD"sv, U"EUR"sv, U"HKD"sv, U"JPY"sv, U"GBP"sv, U"CNY"sv, U"RMB"sv, U"AUD"sv, U"CAD"sv,
    U"CHF"sv, U"SGD"sv, U"KRW"sv, U"TWD"sv, U"MOP"sv, U"THB"sv, U"NZD"sv, U"INR"sv, U"RUB"sv};
inline constexpr std::array kScoreNames = {U"AQI"sv, U"KPI"sv, U"MMR"sv, U"ATK"sv, U"DEF"sv, U"DPS"sv};

// Words before a grade and the top of its scale, 3.8/4.0.
inline constexpr std::array kGradeWords = {U"GPA"sv, U"绩点"sv, U"平均绩点"sv, U"学分绩"sv};

// Words after a number of our time that make it a year: 2026届 毕业生, 2026春晚.
inline constexpr std::array kAfterRecentYears = {U"届"sv, U"春晚"sv, U"级新生"sv, U"级学生"sv,
                                                 U"版"sv, U"款"sv, U"新款"sv, U"考研"sv, U"高考"sv,
                                                 U"中考"sv, U"秋招"sv, U"春招"sv, U"秋季"sv, U"春季"sv,
                                                 U"成人高考"sv, U"成考"sv, U"国考"sv, U"省考"sv,
                                                 U"级"sv};

// Words between the years of a list or a span, where 年 follows only the last: 1986、87年,
// 2019和2020年, 2019至2020年.
inline constexpr std::array kYearListSeparators = {U"、"sv, U"和"sv, U"与"sv, U"及"sv, U"或"sv,
                                            U"至"sv, U"到"sv};

// Words before a number of years that make it a length of time, not a year: 持续了1300年,
// 已有1400年历史.
inline constexpr std::array kBeforeLengthsOfYears = {
    U"持续了"sv, U"持续"sv, U"历时"sv, U"已有"sv, U"长达"sv, U"延续了"sv, U"经历了"sv,
    U"有着"sv,   U"距今"sv, U"将近"sv, U"整整"sv, U"足足"sv, U"多达"sv,   U"相隔"sv,
    U"相距"sv,   U"共"sv,   U"达"sv,   U"超过"sv, U"约有"sv, U"近"sv};
// Words before a year that make 年前 "before that year" (在2100年前, 公元1500年前).
inline constexpr std::array kBeforeAYear = {U"在"sv, U"于"sv, U"公元"sv, U"到"sv, U"至"sv};
// Words after 年 that make it a point in time (1600年以来, 1700年时).
inline constexpr std::array kAfterAYear = {U"以来"sv, U"以前"sv, U"以后"sv, U"之前"sv, U"之后"sv,
                                           U"时"sv,   U"后"sv,   U"左右"sv};
// What a number of years is the history of (1400年历史, 2500年的建城史).
inline constexpr std::array kHistories = {U"历史"sv, U"建城史"sv, U"文明史"sv, U"发展史"sv,
                                          U"建校史"sv, U"办学史"sv, U"种植史"sv, U"酿造史"sv};
// Words of having before a number of years of history (有2000年历史, 拥有1300年的历史).
inline constexpr std::array kHavingYears = {U"有"sv, U"有着"sv, U"长达"sv, U"近"sv, U"约"sv,
                                            U"超过"sv, U"共"sv};
// Verbs of lasting before a number of years, which is then how long: 放了3000年, 存在了1400年.
inline constexpr std::array kLastedYears = {U"放了"sv, U"存在了"sv, U"经过了"sv, U"活了"sv,
                                            U"生存了"sv, U"保存了"sv, U"流传了"sv, U"沉睡了"sv,
                                            U"埋藏了"sv, U"统治了"sv, U"传承了"sv, U"繁衍了"sv,
                                            U"存活了"sv, U"沿用了"sv, U"埋了"sv};

// Words after 年 that make a number of two digits before it a year, not a span of years:
// 19年底, 98年出生 (15年前 and 用了20年 count years).
inline constexpr std::array kAfterShortYears = {U"底"sv,   U"初"sv,   U"末"sv,  U"出生"sv,
                                         U"毕业"sv, U"入学"sv, U"高考"sv};

// Names before a span of days written month.day-month.day: the signs of the zodiac and
// Mercury's retrograde (白羊座（3.21-4.19）, 水逆时间：11.26-12.15).
inline constexpr std::array kDateSpanNames = {
    U"白羊座"sv, U"金牛座"sv, U"双子座"sv, U"巨蟹座"sv, U"狮子座"sv, U"处女座"sv, U"天秤座"sv,
    U"天蝎座"sv, U"射手座"sv, U"摩羯座"sv, U"水瓶座"sv, U"双鱼座"sv, U"水逆"sv, U"水逆时间"sv,
    U"水逆期"sv, U"水逆期间"sv};

// Labels before a number that names, not counts: 图2所示, 表2球员名单, 方案2分步实施, a
// patent's 权利要求2所述.
inline constexpr std::array kLabels = {U"图"sv,   U"表"sv,   U"例"sv,   U"公式"sv, U"方案"sv,
                                       U"问题"sv, U"选项"sv, U"实验"sv, U"练习"sv, U"附录"sv,
                                       U"步骤"sv, U"附件"sv, U"定理"sv, U"材料"sv,
                                       U"权利要求"sv};

// Labels whose numbers go by chapter, 图3-1 the first figure of the third chapter.
inline constexpr std::array kChapteredLabels = {U"图"sv, U"表"sv, U"公式"sv, U"式"sv};

// What a résumé's dates begin or end, after a year and a month with a point (2019.9至今,
// 2019.9入学), and the words with 于 before them (毕业于2019.9).
// Words after a date with a point that make it a festival's name (5.1假期, 3.15晚会, 6.18大促).
inline constexpr std::array kFestivalWords = {U"假期"sv, U"小长假"sv, U"长假"sv, U"假日"sv, U"黄金周"sv,
                                              U"晚会"sv, U"大促"sv, U"促销"sv, U"购物节"sv, U"国庆"sv,
                                              U"劳动节"sv, U"放假"sv, U"妇女节"sv, U"儿童节"sv,
                                              U"建军节"sv, U"建党节"sv, U"青年节"sv, U"表白日"sv};
// Holidays on a date that is said as a date: 9.10教师节 九月十日.
inline constexpr std::array kHolidaysOnADate = {U"教师节"sv, U"清明节"sv, U"情人节"sv, U"圣诞节"sv,
                                                U"植树节"sv, U"愚人节"sv, U"护士节"sv, U"平安夜"sv};
// Words before a fertiliser's parts of nitrogen, phosphorus and potassium (15-15-15).
inline constexpr std::array kNutrientRatioWords = {U"肥"sv, U"肥料"sv, U"比例"sv, U"配比"sv,
                                                   U"氮磷钾"sv, U"NPK"sv};
// Words after a hundred split in two, said by its tens: 80/20法则 八二法则, 50/50开 五五开.
inline constexpr std::array kAfterSplits = {U"法则"sv, U"定律"sv, U"原则"sv, U"开"sv, U"分成"sv,
                                            U"分账"sv};
// Days named without 节 or 日, before their date in brackets: 明天（4.5）, 除夕（2.9）.
inline constexpr std::array kDaysByName = {U"今天"sv, U"明天"sv, U"后天"sv, U"昨天"sv, U"前天"sv,
                                           U"当天"sv, U"那天"sv, U"这天"sv, U"除夕"sv, U"七夕"sv,
                                           U"元旦"sv, U"中秋"sv, U"端午"sv, U"国庆"sv, U"清明"sv,
                                           U"重阳"sv, U"元宵"sv, U"腊八"sv};
// The lines of a fishing rig whose size is written 1.5号 (主线1.5号 一点五号).
inline constexpr std::array kFishingLines = {U"主线"sv, U"子线"sv, U"鱼线"sv, U"钓线"sv, U"前导线"sv};
inline constexpr std::array kAfterResumeDates = {U"至今"sv, U"入学"sv, U"毕业"sv, U"入职"sv,
                                                 U"离职"sv, U"参加工作"sv};
inline constexpr std::array kBeforeResumeDates = {U"毕业于"sv, U"入学于"sv, U"就读于"sv,
                                                  U"入职于"sv, U"始于"sv, U"生于"sv};

// Words before a month and a day written with a slash (还款日为07/10, 有效期至09/30).
inline constexpr std::array kBeforeDates = {U"日"sv, U"期"sv, U"于"sv, U"至"sv, U"到"sv,
                                            U"截止"sv, U"前"sv, U"从"sv, U"时间"sv};

// Service numbers, said digit by digit: the railway's, the carriers', the banks' hotlines.
inline constexpr std::array kServiceNumbers = {
    "12306"sv, "12315"sv, "12345"sv, "12348"sv, "12369"sv, "12110"sv, "12121"sv, "12123"sv,
    "12333"sv, "12366"sv, "12358"sv, "10086"sv, "10010"sv, "95588"sv, "95599"sv,
    "95533"sv, "95555"sv, "95566"sv, "95559"sv, "95511"sv, "95518"sv, "95598"sv,
    "618"sv,  // the shopping festival, 六一八
};
// The emergency numbers, digit by digit where an emergency or a call is spoken of (火警119,
// 打120, 110报警), and a number elsewhere (110米栏, 得分120).
inline constexpr std::array kEmergencyNumbers = {"110"sv, "119"sv, "120"sv, "122"sv, "114"sv, "112"sv};
// Words of a call in a sentence with a service's line: 投诉请拨12328, 客服热线95530.
inline constexpr std::array kCallWords = {U"拨"sv, U"打"sv, U"电话"sv, U"热线"sv, U"投诉"sv,
                                          U"举报"sv, U"咨询"sv, U"客服"sv, U"致电"sv, U"来电"sv};
inline constexpr std::array kEmergencyBefore = {U"打"sv,   U"拨"sv,   U"报警"sv, U"火警"sv, U"急救"sv,
                                         U"匪警"sv, U"求助"sv, U"呼叫"sv, U"拨通"sv, U"打通"sv};
inline constexpr std::array kEmergencyAfter = {U"报警"sv, U"急救"sv, U"求助"sv,   U"求救"sv,
                                        U"出警"sv, U"电话"sv, U"热线"sv,   U"指挥中心"sv,
                                        U"救护车"sv, U"接警"sv, U"查号"sv};

// A game's stats: a sign before a value after one of them is a change, 攻击力+15% 加, CD-2s 减.
inline constexpr std::array kStats = {
    U"攻击力"sv, U"攻击"sv, U"防御力"sv, U"防御"sv, U"暴击"sv, U"暴击率"sv, U"暴伤"sv, U"爆伤"sv,
    U"攻速"sv, U"移速"sv, U"移动速度"sv, U"攻击速度"sv, U"生命值"sv, U"生命"sv, U"血量"sv, U"法强"sv, U"法术强度"sv,
    U"护甲"sv, U"魔抗"sv, U"冷却"sv, U"冷却时间"sv, U"CD"sv, U"强化"sv, U"命中"sv, U"闪避"sv,
    U"伤害"sv, U"法力"sv, U"耐久"sv, U"吸血"sv, U"韧性"sv, U"穿透"sv, U"力量"sv, U"敏捷"sv,
    U"智力"sv, U"体力"sv, U"耐力"sv, U"射程"sv, U"减伤"sv, U"回复"sv, U"等级"sv};

// Measured quantities whose values carry a sign: 电压+5V, 海拔+500米 (正, not 加).
inline constexpr std::array kSignedQuantities = {U"电压"sv, U"电位"sv, U"电源"sv, U"海拔"sv,
                                                 U"高程"sv, U"标高"sv, U"星等"sv, U"偏差"sv,
                                                 U"误差"sv, U"坐标"sv, U"电荷"sv, U"读数"sv,
                                                 U"涨幅"sv, U"涨跌幅"sv, U"收益率"sv, U"回报率"sv,
                                                 U"增长率"sv};

// Words of a comparison with an earlier period: 同比+12% is a growth, 同比增长百分之十二.
inline constexpr std::array kComparedWith = {U"同比"sv, U"环比"sv};

// Names of rockets, aircraft and isotopes before a dash and their number: 歼-20 歼二十, 碳-14
// 碳十四 (no minus sign).
// Words that name a telephone country code before it (区号+86).
// The first digits of the six-digit codes of shares, funds, bonds and repos on the exchanges of
// Shanghai, Shenzhen and Beijing (600 and 688 shares, 159 and 510 funds, 204 repos).
inline constexpr std::array kSecuritiesCodePrefixes = {
    "000"sv, "001"sv, "002"sv, "003"sv, "300"sv, "301"sv, "600"sv, "601"sv, "603"sv, "605"sv,
    "688"sv, "689"sv, "510"sv, "511"sv, "512"sv, "513"sv, "515"sv, "516"sv, "517"sv, "518"sv,
    "560"sv, "561"sv, "562"sv, "563"sv, "588"sv, "159"sv, "160"sv, "161"sv, "162"sv, "163"sv,
    "164"sv, "165"sv, "166"sv, "167"sv, "168"sv, "169"sv, "501"sv, "502"sv, "506"sv, "204"sv,
    "131"sv, "430"sv, "830"sv, "831"sv, "832"sv, "833"sv, "834"sv, "835"sv, "836"sv, "837"sv,
    "838"sv, "839"sv, "870"sv, "871"sv, "872"sv, "873"sv, "920"sv, "110"sv, "113"sv, "118"sv,
    "123"sv, "127"sv, "128"sv};
// Words of a sentence about shares and funds, where such a code is a code.
inline constexpr std::array kMarketWords = {U"股"sv, U"基金"sv, U"ETF"sv, U"LOF"sv, U"代码"sv,
                                            U"涨"sv, U"跌"sv, U"证券"sv, U"转债"sv, U"逆回购"sv,
                                            U"亏"sv, U"赚"sv, U"买入"sv, U"卖出"sv, U"持有"sv, U"抄底"sv,
                                            U"指数"sv, U"板"sv, U"定投"sv, U"仓"sv, U"净值"sv,
                                            U"溢价"sv, U"市值"sv, U"上市"sv, U"停牌"sv, U"分红"sv};
// Things known by their codes or numbers, whose first digits a sentence may name (号段以138开头).
inline constexpr std::array kCodedThings = {U"号"sv, U"码"sv, U"股"sv, U"车牌"sv, U"邮编"sv};
// Words before a number that make it an amount, not a code: 涨到600000, 市值为600000.
inline constexpr std::array kAmountWordsBefore = {
    U"到"sv, U"至"sv, U"达"sv, U"超"sv, U"破"sv, U"近"sv, U"约"sv, U"了"sv, U"共"sv, U"计"sv,
    U"额"sv, U"为"sv, U"是"sv, U"赚"sv, U"亏"sv, U"值"sv, U"价"sv, U"费"sv, U"金"sv, U"款"sv,
    U"资"sv, U"余"sv, U"涨"sv, U"跌"sv, U"增"sv, U"减"sv, U"收入"sv, U"流入"sv, U"流出"sv};

inline constexpr std::array kDialCodeNames = {U"区号"sv, U"代码"sv, U"国码"sv, U"冠码"sv};
inline constexpr std::array kDesignations = {U"歼"sv,   U"轰"sv,   U"运"sv,   U"直"sv,   U"东风"sv,
                                      U"长征"sv, U"红旗"sv, U"鹰击"sv, U"巨浪"sv, U"神舟"sv,
                                      U"天宫"sv, U"嫦娥"sv, U"天问"sv, U"碳"sv,   U"铀"sv,
                                      U"钴"sv,   U"碘"sv,   U"锶"sv,   U"钚"sv,   U"苏"sv,
                                      U"米格"sv, U"伊尔"sv, U"钾"sv,   U"铯"sv,   U"镭"sv,
                                      U"钍"sv,   U"钋"sv,   U"氡"sv,   U"氪"sv,   U"氙"sv};

// Words of a severance about 2N, N+1 (the months of pay an employer owes), and of a force,
// which make the N newtons whatever else is said.
inline constexpr std::array kSeveranceWords = {U"赔偿"sv, U"补偿"sv, U"N+1"sv, U"裁员"sv,
                                               U"辞退"sv, U"离职"sv, U"仲裁"sv, U"工龄"sv,
                                               U"解除"sv, U"劳动"sv};
inline constexpr std::array kForceWords = {U"力"sv, U"牛"sv, U"重"sv, U"压"sv, U"拉"sv,
                                           U"推"sv, U"质量"sv, U"物体"sv, U"加速度"sv};

// Machines after a model's name and number: 米-17直升机, 北溪-2管道 (a dash, not a minus).
inline constexpr std::array kMachineWords = {
    U"机"sv,   U"导弹"sv, U"管道"sv, U"火箭"sv, U"坦克"sv, U"舰"sv,   U"潜艇"sv,
    U"卫星"sv, U"防空"sv, U"战车"sv, U"飞船"sv, U"代号"sv, U"型"sv};

// Words before a time on the clock that make it a length of time: 时长03:45 三分四十五秒.
inline constexpr std::array kDurationWords = {U"时长"sv, U"用时"sv, U"耗时"sv, U"历时"sv,
                                       U"倒计时"sv, U"计时"sv, U"片长"sv, U"成绩"sv, U"空降"sv, U"进度条"sv,
                                       U"纪录"sv, U"剩余时间"sv};

// Makes of cars after a model year of two digits and 款: 23款宝马X3 二三款.
inline constexpr std::array kCarMakes = {U"宝马"sv, U"奔驰"sv, U"奥迪"sv, U"大众"sv, U"丰田"sv, U"本田"sv,
                                         U"日产"sv, U"比亚迪"sv, U"特斯拉"sv, U"理想"sv, U"小鹏"sv, U"蔚来"sv,
                                         U"问界"sv, U"极氪"sv, U"领克"sv, U"哈弗"sv, U"长安"sv, U"吉利"sv,
                                         U"红旗"sv, U"别克"sv, U"福特"sv, U"雷克萨斯"sv, U"保时捷"sv, U"小米"sv};

// Words of brewing coffee or tea in the clause of minutes and seconds with a colon: a
// stopwatch's reading, not the clock's (闷蒸0:30 三十秒, 注水到1:10 一分十秒).
inline constexpr std::array kBrewingWords = {U"闷蒸"sv, U"注水"sv, U"萃取"sv, U"计时"sv,
                                      U"总时间"sv, U"用时"sv, U"冲煮"sv, U"浸泡"sv,
                                      U"焖"sv,   U"秒表"sv};

// Words before the year a work came out or a body was founded, when no 年 follows: 出版于2019。
inline constexpr std::array kPublishedIn = {U"出版于"sv, U"发表于"sv, U"成立于"sv, U"创办于"sv,
                                            U"创刊于"sv, U"始建于"sv, U"建于"sv, U"问世于"sv,
                                            U"出生于"sv, U"生于"sv, U"卒于"sv, U"逝世于"sv,
                                            U"上映于"sv, U"发布于"sv, U"上市于"sv};
// What chat counts in ten thousands written w: 1.2w赞, 3w粉, 10w阅读.
inline constexpr std::array kTenThousandsAfter = {U"赞"sv, U"粉"sv, U"阅读"sv, U"播放"sv, U"点赞"sv, U"收藏"sv,
                                                  U"评论"sv, U"转发"sv, U"浏览"sv, U"观看"sv, U"人"sv, U"元"sv,
                                                  U"块"sv, U"左右"sv, U"多"sv, U"起"sv, U"一个月"sv, U"一年"sv};
// Sentences of pay and of followers, where a number with w at a clause's end is ten thousands.
inline constexpr std::array kTenThousandsOf = {U"薪"sv, U"工资"sv, U"收入"sv, U"粉丝"sv, U"播放量"sv,
                                               U"阅读量"sv, U"存款"sv, U"预算"sv};
// Words before a span of pages: 页码：112-115, pp. 1234-1245.
inline constexpr std::array kPageWords = {U"页码"sv, U"页"sv, U"pp."sv, U"pp"sv, U"p."sv};
// Shell commands whose options a tutorial writes with a dash and a digit: kill -9, ls -1.
inline constexpr std::array kShellCommands = {U"kill"sv, U"ls"sv, U"rm"sv, U"ps"sv, U"tail"sv, U"head"sv,
                                              U"grep"sv, U"du"sv, U"df"sv, U"ping"sv, U"nice"sv, U"sort"sv,
                                              U"cut"sv, U"wc"sv, U"free"sv, U"gzip"sv, U"xz"sv, U"zstd"sv};
// Events whose name a year may open, with a place between: 2024北京马拉松, 2024巴黎奥运会.
inline constexpr std::array kEventWords = {U"马拉松"sv, U"奥运会"sv, U"冬奥会"sv, U"亚运会"sv, U"全运会"sv,
                                           U"世界杯"sv, U"锦标赛"sv, U"公开赛"sv, U"博览会"sv, U"进口博览会"sv,
                                           U"车展"sv, U"音乐节"sv, U"电影节"sv, U"艺术节"sv, U"春晚"sv,
                                           U"峰会"sv, U"运动会"sv, U"大运会"sv, U"世博会"sv, U"园博会"sv,
                                           U"世园会"sv, U"联赛"sv, U"大会"sv};
// Words around a colon that make it a score or ratio, not a time: 比分3:1, 以2:1, 3:1获胜.
inline constexpr std::array kScoreWordsBefore = {U"比"sv, U"比分"sv, U"比例"sv, U"以"sv, U"战绩"sv,
                                          U"比数"sv, U"局分"sv, U"总比分"sv, U"扳成"sv,
                                          U"比分为"sv, U"半场"sv, U"全场"sv};
// Words after a spaced pair of numbers that make it a span or a number, not a score between
// two names: 8-10 点, 3-1 号, 3-1 的房间.
inline constexpr std::array kNotTeamsAfter = {U"点"sv, U"时"sv, U"号"sv, U"的"sv, U"节"sv, U"章"sv, U"室"sv,
                                              U"楼"sv, U"层"sv, U"栋"sv, U"期"sv, U"级"sv, U"月"sv, U"日"sv,
                                              U"号线"sv, U"路"sv, U"版"sv, U"集"sv, U"岁"sv, U"度"sv};
// Words of a sentence asking for a size of clothes by height and weight (175/140穿什么码).
inline constexpr std::array kSizeWords = {U"码"sv, U"尺码"sv, U"身高"sv, U"体重"sv, U"穿"sv};
// Words of scoring right before a score with a colon: 最终15:13, 一度落后5:10, 打成20:20.
inline constexpr std::array kScoringWords = {U"最终"sv, U"打成"sv, U"战成"sv, U"追到"sv, U"追至"sv,
                                             U"追成"sv, U"领先"sv, U"落后"sv, U"扳平"sv, U"扳成"sv,
                                             U"拉开到"sv, U"来到"sv, U"打到"sv, U"拿下"sv, U"以"sv,
                                             U"来到了"sv, U"定格在"sv, U"进入"sv, U"变成"sv};
// Words of a sentence about a game's points, where two close numbers past ten with a colon
// are a score: 决胜局比分一路胶着，最终15:13结束.
inline constexpr std::array kGamePointWords = {U"决胜局"sv, U"赛点"sv, U"局点"sv, U"比分"sv,
                                               U"本局"sv, U"首局"sv, U"这一局"sv};
// Words of the time left before hours, minutes and seconds: 距结束还剩 02:15:36 (还剩10:30的一班车,
// with minutes only, may leave at a time).
inline constexpr std::array kTimeLeftWords = {U"还剩"sv, U"剩余"sv, U"仅剩"sv, U"只剩"sv, U"还有"sv};
// Words after a length of time in hours, minutes and seconds that make it a race's time:
// 创造了2:01:09的世界纪录, 以2:05:30夺冠.
inline constexpr std::array kRecordWordsAfter = {U"的世界纪录"sv, U"的纪录"sv, U"的成绩"sv,
                                                 U"的全国纪录"sv, U"的赛会纪录"sv, U"的个人最好成绩"sv,
                                                 U"夺冠"sv, U"完赛"sv, U"冲线"sv, U"撞线"sv};
inline constexpr std::array kScoreWordsAfter = {U"获胜"sv, U"战胜"sv, U"击败"sv, U"取胜"sv, U"胜"sv,
                                         U"负"sv, U"大胜"sv, U"险胜"sv, U"告负"sv, U"落败"sv,
                                         U"的比分"sv, U"比分"sv, U"的比例"sv, U"输"sv, U"赢"sv,
                                         U"不敌"sv, U"小胜"sv, U"完胜"sv, U"战平"sv, U"惜败"sv,
                                         U"完败"sv, U"力克"sv, U"逆转"sv, U"零封"sv, U"横扫"sv};

// Words of mixing, simplifying or naming a ratio in the clause of two numbers with a colon: a
// ratio, not the clock (按1:50兑水 一比五十, 12:16化简后 十二比十六).
inline constexpr std::array kRatioWords = {U"比例"sv, U"化简"sv, U"化成"sv, U"最简"sv, U"兑水"sv, U"合金车模"sv, U"车模"sv,
                                    U"模型"sv,
                                    U"稀释"sv, U"混合"sv, U"配制"sv, U"比值"sv, U"之比"sv,
                                    U"的比"sv, U"整数比"sv};
// Words that name a ratio just before its two numbers: 之比是3:5, 比例尺为1:500.
inline constexpr std::array kRatioNames = {U"比例"sv, U"比值"sv, U"之比"sv, U"的比"sv, U"整数比"sv, U"比是"sv, U"比为"sv,
                                           U"赔率"sv, U"杠杆"sv, U"锥度"sv, U"斜度"sv, U"坡度"sv, U"坡比"sv};

// Words that name a lottery near a draw's number.
inline constexpr std::array kLotteryWords = {U"彩"sv, U"乐透"sv, U"开奖"sv, U"双色球"sv, U"3D"sv, U"排列"sv, U"七星"sv};

// Words for a part of the day: a time after one of them needs no period word of its own
// (早上7:30am 早上七点三十分).
inline constexpr std::array kPartsOfDay = {U"凌晨"sv, U"清晨"sv, U"早晨"sv, U"早上"sv, U"上午"sv,
                                    U"中午"sv, U"午后"sv, U"下午"sv, U"傍晚"sv, U"晚上"sv,
                                    U"夜里"sv, U"夜间"sv, U"半夜"sv, U"今晚"sv, U"午夜"sv};

// The currencies written before an amount, and the word said after it (the same word in
// UTF-32, to see whether the text already names it).
struct Currency {
  char32_t sign;
  std::string_view word;
  std::u32string_view written;
};
inline constexpr std::array kCurrencies = {
    Currency{U'¥', "元", U"元"}, Currency{U'$', "美元", U"美元"}, Currency{U'€', "欧元", U"欧元"},
    Currency{U'£', "英镑", U"英镑"}};

// Dollars named by letters before the sign: HK$388 三百八十八港元.
struct DollarPrefix {
  std::u32string_view letters;
  Currency currency;
};
inline constexpr std::array kDollarPrefixes = {
    DollarPrefix{U"HK", Currency{U'$', "港元", U"港元"}},
    DollarPrefix{U"NT", Currency{U'$', "新台币", U"新台币"}},
    DollarPrefix{U"US", Currency{U'$', "美元", U"美元"}},
    DollarPrefix{U"S", Currency{U'$', "新加坡元", U"新加坡元"}},
    DollarPrefix{U"A", Currency{U'$', "澳元", U"澳元"}},
    DollarPrefix{U"C", Currency{U'$', "加元", U"加元"}},
};

// Symbols of arithmetic read where a number stands beside them.
struct Operator {
  char32_t symbol;
  std::string_view word;
};
inline constexpr std::array kOperators = {
    Operator{U'+', "加"},        Operator{U'=', "等于"},      Operator{U'×', "乘"},
    Operator{U'*', "乘"},        Operator{U'÷', "除以"},      Operator{U'±', "正负"},
    Operator{U'≤', "小于等于"},  Operator{U'≥', "大于等于"},  Operator{U'≠', "不等于"},
    Operator{U'≈', "约等于"},    Operator{U'<', "小于"},      Operator{U'>', "大于"},
};

// Signs of school geometry, sets and limits, read wherever they stand.
inline constexpr std::array kMathSigns = {
    Operator{U'∥', "平行于"}, Operator{U'⊥', "垂直于"}, Operator{U'∵', "因为"},
    Operator{U'∴', "所以"},   Operator{U'∈', "属于"},   Operator{U'∉', "不属于"},
    Operator{U'∩', "交"},     Operator{U'∪', "并"},     Operator{U'∞', "无穷大"},
};

// Names of functions of school maths, before their argument (lg100, sin30°).
inline constexpr std::array kMathFunctions = {U"sin"sv, U"cos"sv, U"tan"sv, U"cot"sv,
                                              U"log"sv, U"lg"sv,  U"ln"sv};

// Tests named by their Latin letters, before a sign in brackets: HBsAg(+) 阳性.
inline constexpr std::array kLatinLabTests = {U"HBsAg"sv, U"HBsAb"sv, U"HBeAg"sv, U"HBeAb"sv, U"HBcAb"sv,
                                              U"IgM"sv,   U"IgG"sv,   U"IgA"sv,   U"IgE"sv,   U"Rh"sv,
                                              U"HCG"sv,   U"hCG"sv,   U"HIV"sv,   U"HCV"sv,   U"HPV"sv,
                                              U"RPR"sv,   U"TPPA"sv,  U"ANA"sv,   U"PPD"sv,   U"OB"sv};

// Scales of hardness, before a value read as an amount (HB220, HV200, HRC58; HRB400 is a
// grade of rebar, by its code).
inline constexpr std::array kHardnessScales = {U"HB"sv, U"HBW"sv, U"HBS"sv, U"HV"sv,
                                               U"HRC"sv, U"HRA"sv, U"HS"sv, U"HL"sv};

// Comparisons written with two signs, as code and plain-text formulas write them.
struct TwoSignOperator {
  std::u32string_view signs;
  std::string_view word;
};
inline constexpr std::array kTwoSignOperators = {
    TwoSignOperator{U"!=", "不等于"}, TwoSignOperator{U">=", "大于等于"},
    TwoSignOperator{U"<=", "小于等于"}, TwoSignOperator{U"==", "等于"},
};

}  // namespace velarn::frontend::normalize_words
