<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi_VN">
<context>
    <name>Strings</name>
    <message>
        <source>Leave session</source>
        <translation>Rời phiên</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session?</source>
        <translation>Bạn có chắc chắn muốn rời phiên này không?</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Rời</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>There&apos;s been a problem!</source>
        <translation>Đã xảy ra sự cố!</translation>
    </message>
    <message>
        <source>An error was encountered with the signaling service, so a connection couldn&apos;t be made with the receiver. Please try again later.</source>
        <translation>Đã xảy ra lỗi với dịch vụ báo hiệu nên không thể kết nối với bộ thu. Vui lòng thử lại sau.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Join a session</source>
        <translation>Tham gia phiên</translation>
    </message>
    <message>
        <source>Enter the meeting ID shown on the main display to join the session.</source>
        <translation>Nhập ID cuộc họp hiển thị trên màn hình của phòng để tham gia phiên.</translation>
    </message>
    <message>
        <source>Join as a moderator</source>
        <translation>Tham gia với vai trò người điều phối</translation>
    </message>
    <message>
        <source>Enter the meeting ID shown on the main display to moderate the session.</source>
        <translation>Nhập ID cuộc họp hiển thị trên màn hình của phòng để điều phối phiên.</translation>
    </message>
    <message>
        <source>Connecting as:</source>
        <translation>Đang kết nối với tên:</translation>
    </message>
    <message>
        <source>Meeting ID</source>
        <translation>ID cuộc họp</translation>
    </message>
    <message>
        <source>Enter meeting ID</source>
        <translation>Nhập ID cuộc họp</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Tên của bạn</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>Nhập tên của bạn</translation>
    </message>
    <message>
        <source>Your name is shown to the other participants.</source>
        <translation>Tên của bạn được hiển thị cho những người tham gia khác.</translation>
    </message>
    <message>
        <source>Your name is shown to the participants of the session.</source>
        <translation>Tên của bạn được hiển thị cho những người tham gia phiên.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Kết nối</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Đang kết nối...</translation>
    </message>
    <message>
        <source>Are you a teacher?</source>
        <translation>Bạn là giáo viên?</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Đăng nhập bằng Google</translation>
    </message>
    <message>
        <source>Sign in as a Teacher</source>
        <translation>Đăng nhập với tư cách giáo viên</translation>
    </message>
    <message>
        <source>Please enter a valid meeting ID</source>
        <translation>Vui lòng nhập ID cuộc họp hợp lệ</translation>
    </message>
    <message>
        <source>Please enter a name of 1 to 16 characters</source>
        <translation>Vui lòng nhập tên dài từ 1 đến 16 ký tự</translation>
    </message>
    <message>
        <source>v%1.%2</source>
        <translation>v%1.%2</translation>
    </message>
    <message>
        <source> - %1 / %2</source>
        <translation> - %1 / %2</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>Need help?</source>
        <translation>Cần trợ giúp?</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Chính sách quyền riêng tư</translation>
    </message>
    <message>
        <source>A &lt;b&gt;Orvanta&lt;/b&gt; Solution</source>
        <translation>Một giải pháp của &lt;b&gt;Orvanta&lt;/b&gt;</translation>
    </message>
    <message>
        <source>·</source>
        <translation>·</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Phiên</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Người tham gia</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>Mục được chia sẻ</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Thoát</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Bút</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Tẩy</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Chụp</translation>
    </message>
    <message>
        <source>Nobody is presenting at the moment</source>
        <translation>Hiện không có ai trình bày</translation>
    </message>
    <message>
        <source>Nobody is presenting at the moment. You can share your screen or take remote control of the main display.</source>
        <translation>Hiện không có ai trình bày. Bạn có thể chia sẻ màn hình hoặc điều khiển màn hình của phòng từ xa.</translation>
    </message>
    <message>
        <source>Be the first to share your screen</source>
        <translation>Hãy là người đầu tiên chia sẻ màn hình</translation>
    </message>
    <message>
        <source>You are moderating this session</source>
        <translation>Bạn đang điều phối phiên này</translation>
    </message>
    <message>
        <source>You can control the main display remotely</source>
        <translation>Bạn có thể điều khiển màn hình của phòng từ xa</translation>
    </message>
    <message>
        <source>Share my screen</source>
        <translation>Chia sẻ màn hình của tôi</translation>
    </message>
    <message>
        <source>Invite a participant</source>
        <translation>Mời người tham gia</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>Điều khiển từ xa</translation>
    </message>
    <message>
        <source>Waiting on %1</source>
        <translation>Đang chờ %1</translation>
    </message>
    <message>
        <source>Waiting on the participant to share their screen or present a video.</source>
        <translation>Đang chờ người tham gia chia sẻ màn hình hoặc trình bày video.</translation>
    </message>
    <message>
        <source>Meeting ID: %1</source>
        <translation>ID cuộc họp: %1</translation>
    </message>
    <message>
        <source>Video being presented...</source>
        <translation>Đang trình bày video...</translation>
    </message>
    <message>
        <source>This video is currently being shown on the main room display</source>
        <translation>Video này đang được hiển thị trên màn hình của phòng</translation>
    </message>
    <message>
        <source>Web link being presented...</source>
        <translation>Đang trình bày liên kết web...</translation>
    </message>
    <message>
        <source>This web link is currently being shown on the main room display</source>
        <translation>Liên kết web này đang được hiển thị trên màn hình của phòng</translation>
    </message>
    <message>
        <source>Screen being presented...</source>
        <translation>Đang trình bày màn hình...</translation>
    </message>
    <message>
        <source>%1’s screen is currently being shown on the main room display</source>
        <translation>Màn hình của %1 đang được hiển thị trên màn hình của phòng</translation>
    </message>
    <message>
        <source>Ready to play</source>
        <translation>Sẵn sàng phát</translation>
    </message>
    <message>
        <source>Playing...</source>
        <translation>Đang phát...</translation>
    </message>
    <message>
        <source>Stop presenting</source>
        <translation>Dừng trình bày</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Bạn</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Bảng trắng</translation>
    </message>
    <message>
        <source>Grid view is active</source>
        <translation>Chế độ xem lưới đang bật</translation>
    </message>
    <message>
        <source>Several participants can share their screens on the main display at once.</source>
        <translation>Nhiều người tham gia có thể cùng lúc chia sẻ màn hình lên màn hình của phòng.</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all annotations?</source>
        <translation>Bạn có chắc chắn muốn xóa tất cả chú thích không?</translation>
    </message>
    <message>
        <source>This cannot be undone, all participants&apos; annotations will be removed</source>
        <translation>Không thể hoàn tác thao tác này, chú thích của tất cả người tham gia sẽ bị xóa</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Audio &amp; Video</source>
        <translation>Âm thanh và video</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Truyền phát</translation>
    </message>
    <message>
        <source>Mute my computer while sharing</source>
        <translation>Tắt tiếng máy tính khi chia sẻ</translation>
    </message>
    <message>
        <source>Your computer&apos;s sound is played only on the main display while you share it.</source>
        <translation>Âm thanh của máy tính chỉ phát trên màn hình của phòng khi bạn chia sẻ.</translation>
    </message>
    <message>
        <source>Touchback control</source>
        <translation>Điều khiển touchback</translation>
    </message>
    <message>
        <source>High frame rate</source>
        <translation>Tốc độ khung hình cao</translation>
    </message>
    <message>
        <source>Share your screen at a higher frame rate for smoother video.</source>
        <translation>Chia sẻ màn hình với tốc độ khung hình cao hơn để video mượt hơn.</translation>
    </message>
    <message>
        <source>This uses more network bandwidth and processing power.</source>
        <translation>Tính năng này dùng nhiều băng thông mạng và sức xử lý hơn.</translation>
    </message>
    <message>
        <source>Set proxy</source>
        <translation>Thiết lập proxy</translation>
    </message>
    <message>
        <source>Audio &amp; video</source>
        <translation>Âm thanh và video</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Micrô</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Loa</translation>
    </message>
    <message>
        <source>Streaming quality</source>
        <translation>Chất lượng truyền phát</translation>
    </message>
    <message>
        <source>Select streaming quality:</source>
        <translation>Chọn chất lượng truyền phát:</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Không dùng proxy</translation>
    </message>
    <message>
        <source>Auto-detect proxy settings</source>
        <translation>Tự động phát hiện cài đặt proxy</translation>
    </message>
    <message>
        <source>Use automatic configuration script</source>
        <translation>Dùng tập lệnh cấu hình tự động</translation>
    </message>
    <message>
        <source>Setup proxy manually</source>
        <translation>Thiết lập proxy thủ công</translation>
    </message>
    <message>
        <source>Script address</source>
        <translation>Địa chỉ tập lệnh</translation>
    </message>
    <message>
        <source>Proxy type</source>
        <translation>Loại proxy</translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>SOCK5</source>
        <translation>SOCK5</translation>
    </message>
    <message>
        <source>Host address</source>
        <translation>Địa chỉ máy chủ</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Cổng</translation>
    </message>
    <message>
        <source>If proxy requires a password:</source>
        <translation>Nếu proxy yêu cầu mật khẩu:</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Tên người dùng</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mật khẩu</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Áp dụng</translation>
    </message>
    <message>
        <source>Incomplete proxy parameters</source>
        <translation>Thông số proxy chưa đầy đủ</translation>
    </message>
    <message>
        <source>Please enter the address of the automatic configuration script.</source>
        <translation>Vui lòng nhập địa chỉ của tập lệnh cấu hình tự động.</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, ‘Host address’ and ‘Port’ are required fields. Please enter your proxy details and try again.</source>
        <translation>Khi thiết lập proxy thủ công, &quot;Địa chỉ máy chủ&quot; và &quot;Cổng&quot; là các trường bắt buộc. Vui lòng nhập thông tin proxy và thử lại.</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, make sure you have entered your username and password. Please check and try again.</source>
        <translation>Khi thiết lập proxy thủ công, hãy đảm bảo bạn đã nhập tên người dùng và mật khẩu. Vui lòng kiểm tra và thử lại.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Thành công</translation>
    </message>
    <message>
        <source>Error type: %1</source>
        <translation>Loại lỗi: %1</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>Your proxy has been set successfully.</source>
        <translation>Đã thiết lập proxy thành công.</translation>
    </message>
    <message>
        <source>The proxy settings could not be applied. Please check them and try again.</source>
        <translation>Không thể áp dụng cài đặt proxy. Vui lòng kiểm tra và thử lại.</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Đã có phiên bản mới</translation>
    </message>
    <message>
        <source>%1 %2 (%3 %4) is now available - you have %5 (%3 %4) installed.</source>
        <translation>%1 %2 (%3 %4) hiện đã có - bạn đang cài đặt %5 (%3 %4).</translation>
    </message>
    <message>
        <source>Would you like to download it now?</source>
        <translation>Bạn có muốn tải xuống ngay không?</translation>
    </message>
    <message>
        <source>This should only take a minute...</source>
        <translation>Việc này chỉ mất một phút...</translation>
    </message>
    <message>
        <source>Download update</source>
        <translation>Tải xuống bản cập nhật</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <translation>Nhắc tôi sau</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Đang tải xuống bản cập nhật...</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Có bản cập nhật</translation>
    </message>
    <message>
        <source>There is an update available for the %1 standalone client. Please visit %2 to get the latest version.</source>
        <translation>Đã có bản cập nhật cho ứng dụng %1 độc lập. Vui lòng truy cập %2 để tải phiên bản mới nhất.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Dừng</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Tiếp tục</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Tạm dừng</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Âm thanh</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Con trỏ</translation>
    </message>
    <message>
        <source>MENU</source>
        <translation>MENU</translation>
    </message>
    <message>
        <source>Leaving the session...</source>
        <translation>Đang rời phiên...</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <translation>Thoát %1</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session and exit %1?</source>
        <translation>Bạn có chắc chắn muốn rời phiên này và thoát %1 không?</translation>
    </message>
    <message>
        <source>Exit session</source>
        <translation>Thoát phiên</translation>
    </message>
    <message>
        <source>%1 is presenting</source>
        <translation>%1 đang trình bày</translation>
    </message>
    <message>
        <source>Someone else is currently presenting. Click ‘Become presenter’ if you’d like to take control and share your screen to the main meeting room display.</source>
        <translation>Người khác đang trình bày. Nhấp vào &quot;Trở thành người trình bày&quot; nếu bạn muốn tiếp quản và chia sẻ màn hình lên màn hình của phòng họp.</translation>
    </message>
    <message>
        <source>Become presenter</source>
        <translation>Trở thành người trình bày</translation>
    </message>
    <message>
        <source>What would you like to present?</source>
        <translation>Bạn muốn trình bày gì?</translation>
    </message>
    <message>
        <source>Present photos</source>
        <translation>Trình bày ảnh</translation>
    </message>
    <message>
        <source>Someone else is currently presenting. Do you want to take over and present to the main display?</source>
        <translation>Người khác đang trình bày. Bạn có muốn tiếp quản và trình bày lên màn hình của phòng không?</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Chế độ xem lưới</translation>
    </message>
    <message>
        <source>Exit Grid view</source>
        <translation>Thoát chế độ xem lưới</translation>
    </message>
    <message>
        <source>Added to Grid</source>
        <translation>Đã thêm vào lưới</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Note: When you invite someone to share, whatever is active on the main display will be ended..</source>
        <translation>Lưu ý: Khi bạn mời ai đó chia sẻ, mọi nội dung đang hoạt động trên màn hình của phòng sẽ bị kết thúc.</translation>
    </message>
    <message>
        <source>Invite a participant to share their screen.</source>
        <translation>Mời một người tham gia chia sẻ màn hình của họ.</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display at once.</source>
        <translation>Xem tối đa %1 người tham gia cùng lúc trên màn hình của phòng.</translation>
    </message>
    <message>
        <source>Confirm your connection</source>
        <translation>Xác nhận kết nối</translation>
    </message>
    <message>
        <source>You need to confirm your connection on the main display before you can control this session.</source>
        <translation>Bạn cần xác nhận kết nối trên màn hình của phòng trước khi có thể điều khiển phiên này.</translation>
    </message>
    <message>
        <source>Set yourself as moderator</source>
        <translation>Đặt bạn làm người điều phối</translation>
    </message>
    <message>
        <source>To control this session, please set yourself as a moderator on the main display.</source>
        <translation>Để điều khiển phiên này, vui lòng đặt bạn làm người điều phối trên màn hình của phòng.</translation>
    </message>
    <message>
        <source>(You)</source>
        <translation>(Bạn)</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Đang chia sẻ</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Chia sẻ</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Mời</translation>
    </message>
    <message>
        <source>Remove participant</source>
        <translation>Xóa người tham gia</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 from the session?</source>
        <translation>Bạn có chắc chắn muốn xóa %1 khỏi phiên không?</translation>
    </message>
    <message>
        <source>Yes, remove</source>
        <translation>Có, xóa</translation>
    </message>
    <message>
        <source>Exiting Grid view will stop all participants currently sharing their screens. Are you sure you want to exit and return to the home on the main display? </source>
        <translation>Thoát chế độ xem lưới sẽ dừng chia sẻ màn hình của tất cả người tham gia. Bạn có chắc chắn muốn thoát và quay về trang chủ của màn hình của phòng không?</translation>
    </message>
    <message>
        <source>Yes, exit</source>
        <translation>Có, thoát</translation>
    </message>
    <message>
        <source>Stop Remote Control</source>
        <translation>Dừng điều khiển từ xa</translation>
    </message>
    <message>
        <source>Grid View cannot be used while Remote Control is active.</source>
        <translation>Không thể dùng chế độ xem lưới khi đang điều khiển từ xa.</translation>
    </message>
    <message>
        <source>To open Grid View, you need to stop controlling the main display.</source>
        <translation>Để mở chế độ xem lưới, bạn cần dừng điều khiển màn hình của phòng.</translation>
    </message>
    <message>
        <source>Stop Controlling</source>
        <translation>Dừng điều khiển</translation>
    </message>
    <message>
        <source>Share files and web links with other participants</source>
        <translation>Chia sẻ tệp và liên kết web với những người tham gia khác</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Liên kết</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Khác</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Thêm</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>Đang thêm...</translation>
    </message>
    <message>
        <source>Nothing has been shared yet</source>
        <translation>Chưa có gì được chia sẻ</translation>
    </message>
    <message>
        <source>Be the first to upload a file, or share a link...</source>
        <translation>Hãy là người đầu tiên tải tệp lên hoặc chia sẻ liên kết...</translation>
    </message>
    <message>
        <source>No videos have been shared yet</source>
        <translation>Chưa có video nào được chia sẻ</translation>
    </message>
    <message>
        <source>Upload a video file from your computer...</source>
        <translation>Tải tệp video lên từ máy tính của bạn...</translation>
    </message>
    <message>
        <source>No links have been shared yet</source>
        <translation>Chưa có liên kết nào được chia sẻ</translation>
    </message>
    <message>
        <source>Share a web link...</source>
        <translation>Chia sẻ một liên kết web...</translation>
    </message>
    <message>
        <source>No other files have been shared yet</source>
        <translation>Chưa có tệp nào khác được chia sẻ</translation>
    </message>
    <message>
        <source>Be the first to share a document, PDF, image etc...</source>
        <translation>Hãy là người đầu tiên chia sẻ tài liệu, PDF, hình ảnh, v.v...</translation>
    </message>
    <message>
        <source>Please note, all shared items will be removed when your session ends.</source>
        <translation>Xin lưu ý: tất cả mục được chia sẻ sẽ bị xóa khi phiên kết thúc.</translation>
    </message>
    <message>
        <source>Share a file</source>
        <translation>Chia sẻ tệp</translation>
    </message>
    <message>
        <source>Share a file from your computer</source>
        <translation>Chia sẻ tệp từ máy tính của bạn</translation>
    </message>
    <message>
        <source>Share a link</source>
        <translation>Chia sẻ liên kết</translation>
    </message>
    <message>
        <source>Share a web link or web video</source>
        <translation>Chia sẻ liên kết web hoặc video trên web</translation>
    </message>
    <message>
        <source>Share media</source>
        <translation>Chia sẻ nội dung đa phương tiện</translation>
    </message>
    <message>
        <source>Share photos and videos from your device</source>
        <translation>Chia sẻ ảnh và video từ thiết bị của bạn</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Trình bày</translation>
    </message>
    <message>
        <source>Uploading video...</source>
        <translation>Đang tải video lên...</translation>
    </message>
    <message>
        <source>Adding web link...</source>
        <translation>Đang thêm liên kết web...</translation>
    </message>
    <message>
        <source>Uploading file...</source>
        <translation>Đang tải tệp lên...</translation>
    </message>
    <message>
        <source>Upload error!</source>
        <translation>Lỗi tải lên!</translation>
    </message>
    <message>
        <source>Upload failed. Please try again</source>
        <translation>Tải lên không thành công. Vui lòng thử lại</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Thử lại</translation>
    </message>
    <message>
        <source>Upload canceled!</source>
        <translation>Đã hủy tải lên!</translation>
    </message>
    <message>
        <source>Upload canceled. Please try again</source>
        <translation>Đã hủy tải lên. Vui lòng thử lại</translation>
    </message>
    <message>
        <source>File being uploaded...</source>
        <translation>Tệp đang được tải lên...</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this video from shared items?</source>
        <translation>Bạn có chắc chắn muốn xóa video này khỏi mục được chia sẻ không?</translation>
    </message>
    <message>
        <source>This cannot be undone and will be removed from the shared items of all connected participants.</source>
        <translation>Không thể hoàn tác thao tác này và mục sẽ bị xóa khỏi mục được chia sẻ của tất cả người tham gia đang kết nối.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this web link from shared items?</source>
        <translation>Bạn có chắc chắn muốn xóa liên kết web này khỏi mục được chia sẻ không?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this file from shared items?</source>
        <translation>Bạn có chắc chắn muốn xóa tệp này khỏi mục được chia sẻ không?</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Tài liệu</translation>
    </message>
    <message>
        <source>Zip file</source>
        <translation>Tệp ZIP</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>Tệp hình ảnh</translation>
    </message>
    <message>
        <source>Audio file</source>
        <translation>Tệp âm thanh</translation>
    </message>
    <message>
        <source>Plain text file</source>
        <translation>Tệp văn bản thuần</translation>
    </message>
    <message>
        <source>Pdf file</source>
        <translation>Tệp PDF</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Tải xuống</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Đang tải xuống...</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Chọn tệp</translation>
    </message>
    <message>
        <source>%1 downloaded</source>
        <translation>Đã tải xuống %1</translation>
    </message>
    <message>
        <source>Share a web link</source>
        <translation>Chia sẻ liên kết web</translation>
    </message>
    <message>
        <source>Enter the address of a web page or web video.</source>
        <translation>Nhập địa chỉ của trang web hoặc video trên web.</translation>
    </message>
    <message>
        <source>It is added to the shared items of every participant.</source>
        <translation>Liên kết sẽ được thêm vào mục được chia sẻ của mọi người tham gia.</translation>
    </message>
    <message>
        <source>Please enter a valid web address</source>
        <translation>Vui lòng nhập địa chỉ web hợp lệ</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Thêm</translation>
    </message>
    <message>
        <source>https://</source>
        <translation>https://</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to present</source>
        <translation>Bạn được mời trình bày</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main session room display.</source>
        <translation>Có người đã mời bạn chia sẻ màn hình lên màn hình của phòng.</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>Bạn muốn làm gì?</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to share</source>
        <translation>Bạn được mời chia sẻ</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main display.</source>
        <translation>Có người đã mời bạn chia sẻ màn hình lên màn hình của phòng.</translation>
    </message>
    <message>
        <source>Grid view has been enabled</source>
        <translation>Đã bật chế độ xem lưới</translation>
    </message>
    <message>
        <source>Multiple participants can share their screen at the same time.</source>
        <translation>Nhiều người tham gia có thể chia sẻ màn hình cùng lúc.</translation>
    </message>
    <message>
        <source>Screen sharing…</source>
        <translation>Đang chia sẻ màn hình…</translation>
    </message>
    <message>
        <source>You&apos;re sharing your screen in grid view.</source>
        <translation>Bạn đang chia sẻ màn hình trong chế độ xem lưới.</translation>
    </message>
    <message>
        <source>Pause share</source>
        <translation>Tạm dừng chia sẻ</translation>
    </message>
    <message>
        <source>Resume share</source>
        <translation>Tiếp tục chia sẻ</translation>
    </message>
    <message>
        <source>Stop share</source>
        <translation>Dừng chia sẻ</translation>
    </message>
    <message>
        <source>Screen sharing paused…</source>
        <translation>Đã tạm dừng chia sẻ màn hình…</translation>
    </message>
    <message>
        <source>Your screen is hidden from the grid view and cannot be seen on the main display.</source>
        <translation>Màn hình của bạn bị ẩn khỏi chế độ xem lưới và không hiển thị trên màn hình của phòng.</translation>
    </message>
    <message>
        <source>Unable to add your file at this time</source>
        <translation>Hiện không thể thêm tệp của bạn</translation>
    </message>
    <message>
        <source>Another file is being uploaded to the session, please wait for the upload to complete and try again.</source>
        <translation>Một tệp khác đang được tải lên phiên, vui lòng chờ tải lên hoàn tất rồi thử lại.</translation>
    </message>
    <message>
        <source>Choose the quality of the screen you share.</source>
        <translation>Chọn chất lượng của màn hình bạn chia sẻ.</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Tiếp tục</translation>
    </message>
    <message>
        <source>&lt;b&gt;Faster, more stable performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Hiệu suất nhanh hơn, ổn định hơn&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 720p</source>
        <translation>Chất lượng truyền phát được đặt là 720p</translation>
    </message>
    <message>
        <source>&lt;b&gt;Higher quality, can slow performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Chất lượng cao hơn, có thể làm chậm hiệu suất&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 1080p</source>
        <translation>Chất lượng truyền phát được đặt là 1080p</translation>
    </message>
    <message>
        <source> (recommended)</source>
        <translation> (khuyên dùng)</translation>
    </message>
    <message>
        <source>Remember my choice and set as default</source>
        <translation>Ghi nhớ lựa chọn và đặt làm mặc định</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Hiệu suất</translation>
    </message>
    <message>
        <source>Set your default streaming quality:</source>
        <translation>Đặt chất lượng truyền phát mặc định:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Xác nhận</translation>
    </message>
    <message>
        <source>You can change this later in the settings.</source>
        <translation>Bạn có thể thay đổi mục này sau trong phần cài đặt.</translation>
    </message>
    <message>
        <source>Sharing your screen...</source>
        <translation>Đang chia sẻ màn hình của bạn...</translation>
    </message>
    <message>
        <source>Your screen is currently being presented to the main meeting room display</source>
        <translation>Màn hình của bạn đang được trình bày trên màn hình của phòng họp</translation>
    </message>
    <message>
        <source>Awaiting approval</source>
        <translation>Đang chờ phê duyệt</translation>
    </message>
    <message>
        <source>Once approved, your screen will be shown on the main display</source>
        <translation>Sau khi được phê duyệt, màn hình của bạn sẽ hiển thị trên màn hình của phòng</translation>
    </message>
    <message>
        <source>Screen share declined</source>
        <translation>Chia sẻ màn hình bị từ chối</translation>
    </message>
    <message>
        <source>The moderator declined to show your screen on the main display.</source>
        <translation>Người điều phối đã từ chối hiển thị màn hình của bạn trên màn hình của phòng.</translation>
    </message>
    <message>
        <source>Share your screen to the main display.</source>
        <translation>Chia sẻ màn hình của bạn lên màn hình của phòng.</translation>
    </message>
    <message>
        <source>No thanks</source>
        <translation>Không, cảm ơn</translation>
    </message>
    <message>
        <source>Share your screen to the grid on the main display.</source>
        <translation>Chia sẻ màn hình của bạn vào lưới trên màn hình của phòng.</translation>
    </message>
    <message>
        <source>Tap circle to share screen</source>
        <translation>Chạm vào vòng tròn để chia sẻ màn hình</translation>
    </message>
    <message>
        <source>Tap circle to stop sharing</source>
        <translation>Chạm vào vòng tròn để dừng chia sẻ</translation>
    </message>
    <message>
        <source>Please stop sharing your screen before joining a session.</source>
        <translation>Vui lòng dừng chia sẻ màn hình trước khi tham gia phiên.</translation>
    </message>
    <message>
        <source>You have left the session. Please stop sharing your screen.</source>
        <translation>Bạn đã rời phiên. Vui lòng dừng chia sẻ màn hình.</translation>
    </message>
    <message>
        <source>You are no longer presenting. Please stop sharing your screen by tapping the circle in the app, or your phone&apos;s status bar.</source>
        <translation>Bạn không còn trình bày nữa. Vui lòng dừng chia sẻ màn hình bằng cách chạm vào vòng tròn trong ứng dụng hoặc trên thanh trạng thái của điện thoại.</translation>
    </message>
    <message>
        <source>Change language (%1)</source>
        <translation>Đổi ngôn ngữ (%1)</translation>
    </message>
    <message>
        <source>The application language will be set to %1. Please apply to confirm this change.</source>
        <translation>Ngôn ngữ của ứng dụng sẽ được đặt thành %1. Vui lòng áp dụng để xác nhận thay đổi này.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message>
        <source>Language selection:</source>
        <translation>Chọn ngôn ngữ:</translation>
    </message>
    <message>
        <source>Session full</source>
        <translation>Phiên đã đầy</translation>
    </message>
    <message>
        <source>Sorry, the maximum number of session participants has been reached. Wait for a space to become available and try again.</source>
        <translation>Rất tiếc, phiên đã đạt số người tham gia tối đa. Hãy chờ đến khi có chỗ trống rồi thử lại.</translation>
    </message>
    <message>
        <source>Moderator sign-in not supported</source>
        <translation>Không hỗ trợ đăng nhập với vai trò người điều phối</translation>
    </message>
    <message>
        <source>The main display of this session does not support signing in as a moderator. Please update its software.</source>
        <translation>Màn hình của phòng của phiên này không hỗ trợ đăng nhập với vai trò người điều phối. Vui lòng cập nhật phần mềm của màn hình.</translation>
    </message>
    <message>
        <source>Moderator mode needed</source>
        <translation>Cần chế độ người điều phối</translation>
    </message>
    <message>
        <source>To moderate this session, turn on moderator mode on the main display.</source>
        <translation>Để điều phối phiên này, hãy bật chế độ người điều phối trên màn hình của phòng.</translation>
    </message>
    <message>
        <source>Sign-in expired</source>
        <translation>Phiên đăng nhập đã hết hạn</translation>
    </message>
    <message>
        <source>Your sign-in has expired. Please sign in again.</source>
        <translation>Phiên đăng nhập của bạn đã hết hạn. Vui lòng đăng nhập lại.</translation>
    </message>
    <message>
        <source>Unable to Sign In</source>
        <translation>Không thể đăng nhập</translation>
    </message>
    <message>
        <source>We encountered an issue while signing in to your account. Please contact your IT admin for assistance.</source>
        <translation>Đã xảy ra sự cố khi đăng nhập vào tài khoản của bạn. Vui lòng liên hệ quản trị viên CNTT để được hỗ trợ.</translation>
    </message>
    <message>
        <source>Connection issue</source>
        <translation>Sự cố kết nối</translation>
    </message>
    <message>
        <source>An unexpected issue occurred. Please try again and if the issue persists, contact your IT admin.</source>
        <translation>Đã xảy ra sự cố không mong muốn. Vui lòng thử lại và nếu sự cố vẫn tiếp diễn, hãy liên hệ quản trị viên CNTT.</translation>
    </message>
    <message>
        <source>Problem encountered</source>
        <translation>Đã gặp sự cố</translation>
    </message>
    <message>
        <source>We&apos;ve encountered a problem with your previous action. Please try again or contact your system administrator for assistance.</source>
        <translation>Đã xảy ra sự cố với thao tác trước đó của bạn. Vui lòng thử lại hoặc liên hệ quản trị viên hệ thống để được hỗ trợ.</translation>
    </message>
    <message>
        <source>Moderator mode is enabled</source>
        <translation>Chế độ người điều phối đang bật</translation>
    </message>
    <message>
        <source>Annotations disabled</source>
        <translation>Đã tắt chú thích</translation>
    </message>
    <message>
        <source>Moderator mode is currently enabled. Annotations can only be added by the current presenter and at the main display.</source>
        <translation>Chế độ người điều phối đang bật. Chỉ người trình bày hiện tại và màn hình của phòng mới có thể thêm chú thích.</translation>
    </message>
    <message>
        <source>Ok, got it</source>
        <translation>OK, đã hiểu</translation>
    </message>
    <message>
        <source>Presenting disabled</source>
        <translation>Đã tắt trình bày</translation>
    </message>
    <message>
        <source>Moderator mode is enabled. Shared items can only be presented from the main display.</source>
        <translation>Chế độ người điều phối đang bật. Chỉ có thể trình bày mục được chia sẻ từ màn hình của phòng.</translation>
    </message>
    <message>
        <source>Grid view is currently active, so presenting this item is disabled. If you need to present this item, you&apos;ll first need to exit Grid view.</source>
        <translation>Chế độ xem lưới đang bật nên không thể trình bày mục này. Nếu cần trình bày mục này, trước tiên bạn cần thoát chế độ xem lưới.</translation>
    </message>
    <message>
        <source>We need your permission</source>
        <translation>Chúng tôi cần bạn cấp quyền</translation>
    </message>
    <message>
        <source>Screen sharing paused</source>
        <translation>Đã tạm dừng chia sẻ màn hình</translation>
    </message>
    <message>
        <source>Your screen cannot be seen on the main display until you resume.</source>
        <translation>Màn hình của bạn sẽ không hiển thị trên màn hình của phòng cho đến khi bạn tiếp tục.</translation>
    </message>
    <message>
        <source>Local network access</source>
        <translation>Truy cập mạng cục bộ</translation>
    </message>
    <message>
        <source>Allow access to the local network to find displays nearby.</source>
        <translation>Cho phép truy cập mạng cục bộ để tìm màn hình ở gần.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Cho phép</translation>
    </message>
    <message>
        <source>Waiting for the moderator to let you in</source>
        <translation>Đang chờ người điều phối cho bạn vào</translation>
    </message>
    <message>
        <source>Lobby mode is enabled</source>
        <translation>Chế độ phòng chờ đang bật</translation>
    </message>
    <message>
        <source>Video file</source>
        <translation>Tệp video</translation>
    </message>
    <message>
        <source>Choose what to share</source>
        <translation>Chọn nội dung để chia sẻ</translation>
    </message>
    <message>
        <source>Entire screen</source>
        <translation>Toàn màn hình</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Màn hình</translation>
    </message>
    <message>
        <source>Window (%1)</source>
        <translation>Cửa sổ (%1)</translation>
    </message>
    <message>
        <source>Share audio</source>
        <translation>Chia sẻ âm thanh</translation>
    </message>
    <message>
        <source>Starting remote control</source>
        <translation>Đang bắt đầu điều khiển từ xa</translation>
    </message>
    <message>
        <source>Controlling screen</source>
        <translation>Đang điều khiển màn hình</translation>
    </message>
    <message>
        <source>ID: </source>
        <translation>ID: </translation>
    </message>
    <message>
        <source>Remote Control Stopped</source>
        <translation>Đã dừng điều khiển từ xa</translation>
    </message>
    <message>
        <source>Remote control has been stopped on the main display. You can no longer control the screen remotely.</source>
        <translation>Điều khiển từ xa đã bị dừng trên màn hình của phòng. Bạn không thể điều khiển màn hình từ xa nữa.</translation>
    </message>
    <message>
        <source>Remote Control Ended</source>
        <translation>Đã kết thúc điều khiển từ xa</translation>
    </message>
    <message>
        <source>An unexpected issue has ended the Remote Control of the main display.</source>
        <translation>Một sự cố không mong muốn đã kết thúc phiên điều khiển từ xa màn hình của phòng.</translation>
    </message>
    <message>
        <source>Remote Control Issue</source>
        <translation>Sự cố điều khiển từ xa</translation>
    </message>
    <message>
        <source>There was an issue retrieving the main display screen for Remote Control, so please try again.</source>
        <translation>Đã xảy ra sự cố khi lấy hình ảnh màn hình của phòng để điều khiển từ xa, vui lòng thử lại.</translation>
    </message>
    <message>
        <source>Broadcasting Main Display</source>
        <translation>Đang phát sóng màn hình của phòng</translation>
    </message>
    <message>
        <source>There is a live broadcast sharing the main display. View the broadcast if you need a closer look, or join the session if you&apos;re here to share your screen.</source>
        <translation>Màn hình của phòng đang được phát trực tiếp. Hãy xem buổi phát sóng nếu bạn cần nhìn gần hơn, hoặc tham gia phiên nếu bạn đến để chia sẻ màn hình.</translation>
    </message>
    <message>
        <source>View broadcast</source>
        <translation>Xem phát sóng</translation>
    </message>
    <message>
        <source>Join session</source>
        <translation>Tham gia phiên</translation>
    </message>
    <message>
        <source>Available displays</source>
        <translation>Màn hình khả dụng</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;1&lt;/b&gt; display nearby</source>
        <translation>Chúng tôi đã tìm thấy &lt;b&gt;1&lt;/b&gt; màn hình ở gần</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;%1&lt;/b&gt; displays nearby</source>
        <translation>Chúng tôi đã tìm thấy &lt;b&gt;%1&lt;/b&gt; màn hình ở gần</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Tham gia</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display.</source>
        <translation>Xem tối đa %1 người tham gia trên màn hình của phòng.</translation>
    </message>
    <message>
        <source>Enable moderator mode</source>
        <translation>Bật chế độ người điều phối</translation>
    </message>
    <message>
        <source>Could not connect as a moderator. Please try again.</source>
        <translation>Không thể kết nối với vai trò người điều phối. Vui lòng thử lại.</translation>
    </message>
    <message>
        <source>Turn on moderator mode on the main display to moderate this session.</source>
        <translation>Bật chế độ người điều phối trên màn hình của phòng để điều phối phiên này.</translation>
    </message>
    <message>
        <source>The main display needs a software update before you can moderate this session.</source>
        <translation>Màn hình của phòng cần cập nhật phần mềm trước khi bạn có thể điều phối phiên này.</translation>
    </message>
    <message>
        <source>The main display needs a software update to support moderator mode.</source>
        <translation>Màn hình của phòng cần cập nhật phần mềm để hỗ trợ chế độ người điều phối.</translation>
    </message>
    <message>
        <source>Too many participants</source>
        <translation>Quá nhiều người tham gia</translation>
    </message>
    <message>
        <source>Moderating a session with unlimited participants is not supported yet.</source>
        <translation>Chưa hỗ trợ điều phối phiên có số người tham gia không giới hạn.</translation>
    </message>
    <message>
        <source>Select your region</source>
        <translation>Chọn khu vực</translation>
    </message>
    <message>
        <source>Choose your region to connect to the correct server.</source>
        <translation>Chọn khu vực của bạn để kết nối với đúng máy chủ.</translation>
    </message>
    <message>
        <source>United States and the Rest of the World</source>
        <translation>Hoa Kỳ và phần còn lại của thế giới</translation>
    </message>
    <message>
        <source>Europe only</source>
        <translation>Chỉ châu Âu</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Tiếp tục</translation>
    </message>
    <message>
        <source>Share your screen</source>
        <translation>Chia sẻ màn hình của bạn</translation>
    </message>
    <message>
        <source>Connect to the session to share your screen.</source>
        <translation>Kết nối với phiên để chia sẻ màn hình của bạn.</translation>
    </message>
    <message>
        <source>Control your session</source>
        <translation>Điều khiển phiên của bạn</translation>
    </message>
    <message>
        <source>Invite participants to share and take control of your session</source>
        <translation>Mời người tham gia chia sẻ và nắm quyền điều khiển phiên của bạn</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID phiên</translation>
    </message>
    <message>
        <source>Enter the ID shown on the main display</source>
        <translation>Nhập ID hiển thị trên màn hình của phòng</translation>
    </message>
    <message>
        <source>e.g. Alex Morgan</source>
        <translation>ví dụ: Alex Morgan</translation>
    </message>
    <message>
        <source>Please enter a name, it can be anything you like</source>
        <translation>Vui lòng nhập tên, bất kỳ tên nào bạn thích</translation>
    </message>
    <message>
        <source>There’s been a problem</source>
        <translation>Đã xảy ra sự cố</translation>
    </message>
    <message>
        <source>We encountered an issue while trying to connect.&lt;br&gt;&lt;br&gt;Please check your internet connection and try again.</source>
        <translation>Đã xảy ra sự cố khi cố gắng kết nối.&lt;br&gt;&lt;br&gt;Vui lòng kiểm tra kết nối internet và thử lại.</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>Cần cập nhật</translation>
    </message>
    <message>
        <source>Before you can control a session, you must update the main display to the latest version.</source>
        <translation>Trước khi có thể điều khiển phiên, bạn phải cập nhật màn hình của phòng lên phiên bản mới nhất.</translation>
    </message>
    <message>
        <source>Enable Moderator mode</source>
        <translation>Bật chế độ người điều phối</translation>
    </message>
    <message>
        <source>Before you can control the session, you must first enable Moderator mode.&lt;br/&gt;&lt;br/&gt;</source>
        <translation>Trước khi có thể điều khiển phiên, trước tiên bạn phải bật chế độ người điều phối.&lt;br/&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Go to the main display and turn on Moderator mode in Settings &gt; Session Management, then connect again.</source>
        <translation>Hãy đến màn hình của phòng và bật chế độ người điều phối trong Cài đặt &gt; Quản lý phiên, sau đó kết nối lại.</translation>
    </message>
    <message>
        <source>Failed to connect</source>
        <translation>Không kết nối được</translation>
    </message>
    <message>
        <source>There was a problem trying to connect. Please ensure this app and the main display are on the latest version.</source>
        <translation>Đã xảy ra sự cố khi cố gắng kết nối. Vui lòng đảm bảo ứng dụng này và màn hình của phòng đều ở phiên bản mới nhất.</translation>
    </message>
    <message>
        <source>After updating, ensure Moderator mode is enabled in Settings &gt; Session Management, then connect again.</source>
        <translation>Sau khi cập nhật, hãy đảm bảo chế độ người điều phối đã bật trong Cài đặt &gt; Quản lý phiên, sau đó kết nối lại.</translation>
    </message>
    <message>
        <source>Unlimited Connections isn&apos;t supported yet</source>
        <translation>Chưa hỗ trợ kết nối không giới hạn</translation>
    </message>
    <message>
        <source>With Unlimited Connections enabled, the session can only be controlled from the main display..&lt;br/&gt;&lt;br/&gt;To continue, go to the main display and disable Unlimited Connections in Settings &gt; Session Management.</source>
        <translation>Khi bật kết nối không giới hạn, phiên chỉ có thể được điều khiển từ màn hình của phòng.&lt;br/&gt;&lt;br/&gt;Để tiếp tục, hãy đến màn hình của phòng và tắt kết nối không giới hạn trong Cài đặt &gt; Quản lý phiên.</translation>
    </message>
    <message>
        <source>Local network access is required</source>
        <translation>Cần quyền truy cập mạng cục bộ</translation>
    </message>
    <message>
        <source>To connect, open settings and allow local network access for this app.</source>
        <translation>Để kết nối, hãy mở cài đặt và cho phép ứng dụng này truy cập mạng cục bộ.</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Mở cài đặt</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session now?</source>
        <translation>Bạn có chắc chắn muốn rời phiên này ngay bây giờ không?</translation>
    </message>
    <message>
        <source>You can rejoin using the Session ID until the session has ended. Please download any shared items you need before leaving.</source>
        <translation>Bạn có thể tham gia lại bằng ID phiên cho đến khi phiên kết thúc. Vui lòng tải xuống mọi mục được chia sẻ bạn cần trước khi rời đi.</translation>
    </message>
    <message>
        <source>Screen share denied</source>
        <translation>Chia sẻ màn hình bị từ chối</translation>
    </message>
    <message>
        <source>Your screen share was not approved by the moderator</source>
        <translation>Người điều phối chưa phê duyệt việc chia sẻ màn hình của bạn</translation>
    </message>
    <message>
        <source>(you)</source>
        <translation>(bạn)</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>Dừng chia sẻ</translation>
    </message>
    <message>
        <source>No one’s presenting right now</source>
        <translation>Hiện không có ai trình bày</translation>
    </message>
    <message>
        <source>Waiting for invite…</source>
        <translation>Đang chờ lời mời…</translation>
    </message>
    <message>
        <source>Share your screen or invite someone else to share…</source>
        <translation>Chia sẻ màn hình của bạn hoặc mời người khác chia sẻ…</translation>
    </message>
    <message>
        <source>You can only present your screen when invited from the main display.</source>
        <translation>Bạn chỉ có thể trình bày màn hình khi được mời từ màn hình của phòng.</translation>
    </message>
    <message>
        <source>Moderator mode is enabled. You can only present your screen when invited from the main display.</source>
        <translation>Chế độ người điều phối đang bật. Bạn chỉ có thể trình bày màn hình khi được mời từ màn hình của phòng.</translation>
    </message>
    <message>
        <source>When you’re ready, you can share your screen or control the main display.</source>
        <translation>Khi sẵn sàng, bạn có thể chia sẻ màn hình hoặc điều khiển màn hình của phòng.</translation>
    </message>
    <message>
        <source>Hold tight, or be the first to present...</source>
        <translation>Vui lòng chờ, hoặc hãy là người đầu tiên trình bày...</translation>
    </message>
    <message>
        <source>Website url</source>
        <translation>URL trang web</translation>
    </message>
    <message>
        <source>www.example.com</source>
        <translation>www.example.com</translation>
    </message>
    <message>
        <source>This doesn’t look like a valid web link. Please try again</source>
        <translation>Đây không phải là liên kết web hợp lệ. Vui lòng thử lại</translation>
    </message>
    <message>
        <source>Add link</source>
        <translation>Thêm liên kết</translation>
    </message>
    <message>
        <source>Enable touchback so that you can control your device from the main display.&lt;br&gt;&lt;b&gt;Note:&lt;/b&gt; this feature needs a desktop session on X11 (Xorg); under Wayland the main display cannot control this computer.</source>
        <translation>Bật touchback để bạn có thể điều khiển thiết bị của mình từ màn hình của phòng.&lt;br&gt;&lt;b&gt;Lưu ý:&lt;/b&gt; Tính năng này cần một phiên màn hình nền trên X11 (Xorg); trong Wayland, màn hình của phòng không thể điều khiển máy tính này.</translation>
    </message>
    <message>
        <source>Your screen cannot be captured in this desktop session. To share it, log out and choose a session on X11 (Xorg) on the login screen.</source>
        <translation>Không thể ghi lại màn hình của bạn trong phiên màn hình nền này. Để chia sẻ màn hình, hãy đăng xuất và chọn một phiên trên X11 (Xorg) tại màn hình đăng nhập.</translation>
    </message>
    <message>
        <source>The room display&apos;s identity has changed</source>
        <translation>Danh tính của màn hình phòng đã thay đổi</translation>
    </message>
    <message>
        <source>The room display at %1 presents a different certificate from the one it presented before. This happens when the display was reset or reinstalled, or when another display now has its address, but it can also mean that someone is intercepting the connection. Connect only if you trust this display.</source>
        <translation>Màn hình phòng tại %1 đang xuất trình một chứng chỉ khác với chứng chỉ trước đây. Điều này xảy ra khi màn hình được đặt lại hoặc cài đặt lại, hoặc khi một màn hình khác hiện dùng địa chỉ của nó, nhưng cũng có thể có nghĩa là ai đó đang chặn kết nối. Chỉ kết nối nếu bạn tin tưởng màn hình này.</translation>
    </message>
    <message>
        <source>Previous fingerprint (SHA-256)</source>
        <translation>Dấu vân tay trước đây (SHA-256)</translation>
    </message>
    <message>
        <source>New fingerprint (SHA-256)</source>
        <translation>Dấu vân tay mới (SHA-256)</translation>
    </message>
    <message>
        <source>Trust and connect</source>
        <translation>Tin cậy và kết nối</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Đăng nhập</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Xóa %1</translation>
    </message>
    <message>
        <source>Show %1 large in the grid</source>
        <translation>Hiển thị %1 cỡ lớn trong lưới</translation>
    </message>
    <message>
        <source>Show %1 at normal size in the grid</source>
        <translation>Hiển thị %1 cỡ bình thường trong lưới</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Đăng xuất</translation>
    </message>
    <message>
        <source>Black pen</source>
        <translation>Bút đen</translation>
    </message>
    <message>
        <source>Red pen</source>
        <translation>Bút đỏ</translation>
    </message>
    <message>
        <source>Blue pen</source>
        <translation>Bút xanh dương</translation>
    </message>
    <message>
        <source>Green pen</source>
        <translation>Bút xanh lá</translation>
    </message>
    <message>
        <source>Yellow pen</source>
        <translation>Bút vàng</translation>
    </message>
    <message>
        <source>Skip back</source>
        <translation>Tua lại</translation>
    </message>
    <message>
        <source>Stop video</source>
        <translation>Dừng video</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Phát video</translation>
    </message>
    <message>
        <source>Pause video</source>
        <translation>Tạm dừng video</translation>
    </message>
    <message>
        <source>Skip forward</source>
        <translation>Tua đi</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Màn hình chính</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Ứng dụng</translation>
    </message>
    <message>
        <source>Restart needed</source>
        <translation>Cần khởi động lại</translation>
    </message>
    <message>
        <source>The last call could not be closed. Please restart %1 to join a meeting.</source>
        <translation>Không thể đóng cuộc gọi gần nhất. Vui lòng khởi động lại %1 để tham gia cuộc họp.</translation>
    </message>
</context>
</TS>
